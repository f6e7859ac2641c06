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
};

// Counts exchanges as they happen; the figures cover a sliding window of recent exchanges.
class LinkHealth
{
public:
    static constexpr qint64 kWindowMs = 5000;

    void restart(qint64 nowMs);
    void record(bool ok, quint32 roundTripUs, qint64 nowMs);
    // An exchange recorded as answered whose reply then held too few values.
    void countSpoiled() { ++failed_; }
    LinkFigures figures(qint64 nowMs);

private:
    struct Exchange
    {
        qint64 atMs;
        quint32 roundTripUs;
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

// Above this median round trip the adapter sets the pace, not the bus: the longest exchange
// the program makes needs about 2 ms on the wire.
constexpr double kSlowAdapterRoundTripMs = 4.0;

// For a median round trip above kSlowAdapterRoundTripMs, how much the adapter adds to every
// exchange; empty otherwise.
QString adapterLatencyNote(const LinkFigures &figures);
// The note followed by how to lower the delay on Linux (plain text); empty when the round
// trip is short. port: the port in use, whose device the commands name.
QString latencyAdviceText(const LinkFigures &figures, const QString &port);
