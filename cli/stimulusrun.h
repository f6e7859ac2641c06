#pragma once

#include <QTextStream>

struct CliArgs;
class Session;

// The drive's test stimulus run for a capture as the Testing page runs it: a square wave on the
// absolute setpoint between two targets, each held for its delay, streamed into the drive's
// setpoint buffer by the worker. It starts only on a drive that is already enabled and ends,
// whatever happened, switched off with the setpoint put back where it was; what could not be
// put back is said.
class StimulusRun
{
public:
    // TSP1, TSD1, TSP2, TSD2: the Testing page's initial values unless given.
    struct Wave
    {
        double target1 = 100;
        double delay1 = 0.1;
        double target2 = -100;
        double delay2 = 0.5;
    };
    static Wave waveOf(const CliArgs &args);

    explicit StimulusRun(const Wave &wave) : m_wave(wave) {}

    // Reads the drive's status and setpoint; false, with the reason, when the drive is not
    // enabled or its status could not be read: then nothing is to be captured.
    bool prepare(Session &session, QTextStream &err);
    // Hands the wave to the worker, whose next tick starts streaming it.
    void start(Session &session);
    // Switches the stimulus off (once more over a new connection when a failure ended the
    // last) and puts the setpoint back; false, with what stays said, when either failed.
    bool finish(Session &session, const CliArgs &args, QTextStream &err);

private:
    bool putSetpointBack(Session &session, QTextStream &err);
    QString stillRunningText() const;

    Wave m_wave;
    qint32 m_setpoint = 0; // before the stimulus
    bool m_started = false;
};
