#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

#include "statusreadings.h"

// Writes status polls into a readings record (readingscsv.h) as they come. Every row reaches
// the file before the next poll, so a run that is killed keeps every row it had; the file is
// therefore written in place, not replaced when complete.
class ReadingsRecorder
{
public:
    // Creates or empties the file and writes the header; an empty text when recording.
    QString start(const QString &path, const QDateTime &when = QDateTime::currentDateTime());
    // Appends the poll's row and hands it to the system. A failed write ends the record and
    // returns the message for the user.
    QString record(const StatusReadings &registers, double feedbackResolution, bool pelton,
                   const QDateTime &when = QDateTime::currentDateTime());
    void stop();

    bool isRecording() const { return file.isOpen(); }
    int rows() const { return rowCount; }
    QString path() const { return file.fileName(); }

private:
    QString append(const QString &text);

    QFile file;
    QDateTime started;
    int rowCount = 0;
};
