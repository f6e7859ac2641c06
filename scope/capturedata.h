#pragma once

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QString>

// One scope channel of the drive with the points of its last capture.
struct CaptureData
{
    QList<QPointF> points; // x: seconds from the first sample, y: sample * scale
    QString label;
    QString name;
    QString unit;
    double scale = 1.0;
    QString group;
    bool selected = false;
    qint32 bit = 0;
    bool unsignedSamples = false;
};

Q_DECLARE_METATYPE(CaptureData)

// The drive's 16 scope channels in table order, none selected, no points.
QList<CaptureData> buildCaptureChannels();

// Registers CaptureData and QList<CaptureData> for queued signals.
void registerCaptureMetaTypes();
