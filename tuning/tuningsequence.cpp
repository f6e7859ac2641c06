/*
 * Turns the gain search into captures: next() proposes one at the run's fixed divider, and only
 * took() counts it and feeds its judgement back to the search.
 */
#include "tuningsequence.h"

// With the defaults, divider 7 records 1000 * 8 / 20000 = 0.4 s and fits.
TuningSequence::TuningSequence(const Settings &settings, const QList<TunedGain> &gains)
    : m_settings(settings), m_search(gains)
{
    // Dividers that double the capture's length: 0, 1, 3, 7, 15, ...
    while (m_divider < 1000 && captureSeconds(2 * (m_divider + 1) - 1) <= m_settings.holdS)
        m_divider = 2 * (m_divider + 1) - 1;
}

double TuningSequence::captureSeconds(int divider) const
{
    return kTuningFrames * (divider + 1) / m_settings.baseRateHz;
}

std::optional<TuningSequence::Capture> TuningSequence::next()
{
    const std::optional<GainValues> gains = m_search.next(m_settings.iterations - m_taken);
    if (!gains)
        return std::nullopt;
    return Capture{*gains, m_divider, m_search.lastWhy()};
}

void TuningSequence::took(const Capture &capture, const StepJudgement &judgement)
{
    ++m_taken;
    m_search.record(capture.gains, judgement);
}
