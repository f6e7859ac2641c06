#pragma once

#include <QList>
#include <QString>

#include "capturedata.h"

// The capture as semicolon-separated text: "Time" and the labels of the selected channels,
// then one line per time step with numbers of 6 significant digits.
QString captureCsvText(const QList<CaptureData> &capture);

// Writes the text in the system's 8-bit encoding with the platform's line ends. The file
// appears only when complete: a failed write leaves the old file (or none) in place.
// Returns an empty text on success, otherwise the message for the user.
QString writeCaptureCsv(const QList<CaptureData> &capture, const QString &path);

// What a save path asks for, by its suffix in any letter case.
enum class GraphExportKind { Png, Csv, None };
GraphExportKind graphExportKind(const QString &path);

// The message for a file that could not be written.
QString exportFailureMessage(const QString &path, const QString &reason);
