#pragma once

#include <QMetaType>
#include <QtGlobal>
#include <chrono>

// Milliseconds of the steady clock: unmoved by changes of the wall clock, the same in every
// thread.
inline qint64 steadyClockMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Raw drive registers fetched by one status poll, as read.
struct StatusReadings
{
    qint32 statusWord = 0;                // 553
    qint32 faultWord = 0;                 // 552
    qint32 controlInputsWord = 0;         // 2534
    qint32 faultLocation1 = 0;            // 8110
    qint32 faultLocation2 = 0;            // 8111
    qint32 setpointValue = 0;             // 551
    qint32 scopeState = 0;                // 5011: 0 once a capture is complete
    qint32 digitalInputsWord = 0;         // 128
    qint32 softEnableWord = 0;            // 2533
    qint32 analogIn1 = 0;                 // 168
    qint32 analogIn2 = 0;                 // 169
    qint32 analogEncA = 0;                // 170
    qint32 analogEncB = 0;                // 171
    qint32 limitReason = 0;               // 8009
    qint32 currentLimit = 0;              // 8008
    qint32 busVoltage = 0;                // 900
    qint32 outputCurrent = 0;             // 901
    qint32 temperature = 0;               // 8007; -100 on models that do not report it
    qint32 velocityFeedback = 0;          // 902
    qint32 positionFeedback = 0;          // 903
    qint32 debug[6] = {0, 0, 0, 0, 0, 0}; // 8100..8105
    qint32 customAddress = 0;             // the custom display address read, 0: none
    qint32 customValue = -1;              // its value, -1 until read
    qint64 readAtMs = 0;                  // steadyClockMs() when the reads ended
};

Q_DECLARE_METATYPE(StatusReadings)
