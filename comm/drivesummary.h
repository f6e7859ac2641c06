#pragma once

#include <QMetaType>
#include <QtGlobal>

// One look at a drive for the bus overview: its status, fault word and readings as read, or
// that it did not answer. Nothing in it is guessed: a value not read is marked so.
struct DriveSummary
{
    enum class Reply {
        Answered, // every read of the look came back whole
        Silent,   // nothing came back within the overview's reply time-out
        Spoiled,  // bytes came back, but no good reply
    };

    qint32 address = 0;
    qint32 hwType = 0;           // device type id as the scan found it
    bool connectedDrive = false; // taken from the connected drive's own status poll
    Reply reply = Reply::Silent;
    qint32 fwVersion = -1;   // -1: not read (yet)
    qint32 vxFwVersion = -1; // -1: not read (yet)
    // Registers as read; meaningful only when the reply is Answered.
    qint32 statusWord = 0;        // 553
    qint32 faultWord = 0;         // 552
    qint32 busVoltage = 0;        // 900
    qint32 outputCurrent = 0;     // 901
    qint32 temperature = 0;       // 8007
    bool temperatureRead = false; // models of the Pelton family report none
};

Q_DECLARE_METATYPE(DriveSummary)
