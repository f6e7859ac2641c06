#pragma once

// The drive's option words that the pages spread over several widgets.

struct FlagsFields
{
    bool cen = false; // require software enable
    bool ced = false; // enable direction input
    bool fbi = false; // invert feedback direction
    bool axi = false; // invert direction
    bool cep = false; // require pulsing on enable input
    bool cis = false; // setpoint smoothing
    int fbh = 0;      // Hall sensors: off, enabled, enabled inverted
    bool bap = false; // mechanical brake assisted phasing
};

struct HomingFields
{
    int hme = 0; // disabled, on external command, on power-on
    int hms = 0; // home switch search
    int hmi = 0; // index pulse search
    bool hfo = false;
};

struct NotchFields
{
    double frequency = 0; // Hz
    double q = 0;
    double attenuation = 0; // dB, negative
};

FlagsFields unpackFlags(int word);
int packFlags(const FlagsFields &f);

HomingFields unpackHoming(int word);
int packHoming(const HomingFields &h);

NotchFields unpackNotch(int word);
int packNotch(const NotchFields &n);

// Rounds half away from zero, as every conversion of a shown value to a drive word does;
// values beyond the integer range saturate and NaN gives 0.
int roundHalfAway(double value);
