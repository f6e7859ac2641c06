#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

#include "rowfile.h"
#include "statusreadings.h"

// Writes status polls into a readings record (readingscsv.h) as they come. Every row reaches
// the file before the next poll, so a run that is killed keeps every row it had; the file is
// therefore written in place, not replaced when complete. A FIFO, a device or a folder is
// refused without waiting on it; a file that is gone or full ends the record with the reason,
// the file ending with its last whole row.
class ReadingsRecorder
{
public:
    // Creates or empties the file and writes the header; an empty text when recording.
    QString start(const QString &path);
    // Goes on with the record stopped last: the same file, which must still be there, its rows
    // kept, the seconds counted on from the record's start. An empty text when recording again.
    QString resume();
    // Appends the poll's row and hands it to the system. A failed write or a file that is gone
    // ends the record and returns the message for the user.
    QString record(const StatusReadings &registers, double feedbackResolution, bool pelton,
                   const QDateTime &when = QDateTime::currentDateTime());
    void stop();

    bool isRecording() const { return file.isOpen(); }
    int rows() const { return rowCount; }
    QString path() const { return recordPath; }

private:
    QString append(const QString &text);
    QString failure(const QString &reason);

    RowFile file;
    QString recordPath;
    QElapsedTimer clock; // the seconds column: unmoved by changes of the wall clock
    int rowCount = 0;
};
