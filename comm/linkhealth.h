#pragma once
#include <QString>
#include <QtGlobal>
#include <deque>

// What the link to the connected drive looks like from the exchanges the worker makes anyway.
struct LinkFigures
{
    double exchangesPerSecond = 0; // over the last few seconds
    double roundTripMs = 0;        // median of the answered exchanges of the last few seconds
    qint64 failed = 0;             // exchanges without a good reply since connecting
    // What the adapter adds to an exchange beyond the time its bytes take on the wire: the
    // median over the answered exchanges of the last few seconds (a busy machine delays a few
    // exchanges, a latency timer most: all but those whose bytes fill its packets); 0 without
    // replies.
    double addedMs = 0;
};

// Counts exchanges as they happen; the figures cover a sliding window of recent exchanges.
class LinkHealth
{
public:
    static constexpr qint64 kWindowMs = 5000;

    void restart(qint64 nowMs);
    // wireUs: the time the exchange's bytes take on the wire.
    void record(bool ok, quint32 roundTripUs, quint32 wireUs, qint64 nowMs);
    // An exchange recorded as answered whose reply then held too few values.
    void countSpoiled() { ++failed_; }
    LinkFigures figures(qint64 nowMs);

private:
    struct Exchange
    {
        qint64 atMs;
        quint32 roundTripUs;
        quint32 addedUs; // beyond the wire time
        bool ok;
    };
    void forgetBefore(qint64 ms);

    std::deque<Exchange> window_;
    qint64 startMs_ = 0;
    qint64 failed_ = 0;
};

// One line for the status bar and for vorlanectl --stats, e.g.
// "42.0 exchanges/s, round trip 2.10 ms, 0 failed".
QString linkHealthText(const LinkFigures &figures);

// Above this time added to every exchange the adapter's latency timer is worth lowering: an
// adapter whose timer is at its lowest (1 ms) adds about 1 ms, a packet or two.
constexpr double kSlowAdapterAddedMs = 4.0;
// From this time added to every exchange on, the adapter rather than the wire sets the pace
// of an exchange: a bare line adds a few tenths of a millisecond at most.
constexpr double kLatencyBoundAddedMs = 0.5;

// The link's exchanges are latency-bound: they would go faster if fewer carried more.
bool latencyBound(const LinkFigures &figures);

// For an added time above kSlowAdapterAddedMs, how much the adapter adds to every exchange;
// empty otherwise.
QString adapterLatencyNote(const LinkFigures &figures);
// The note followed by how to lower the delay on Linux (plain text); empty when the added time
// is short. port: the port in use (a symbolic link is followed to the device), which the
// commands name.
QString latencyAdviceText(const LinkFigures &figures, const QString &port);
