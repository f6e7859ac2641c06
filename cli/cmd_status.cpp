#include "cli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "plaintext.h"
#include "readings.h"
#include "session.h"
#include "tasks.h"

namespace {

// The device state texts of one poll, as the window's labels receive them.
struct DeviceStateTexts
{
    QString inputs;
    QString status;
    QString faults;
    QString readings;
};

// A reading as the window shows it to the user, without the float's trailing digits.
double shown(float value)
{
    return QString::number(value, 'g', 7).toDouble();
}

QJsonObject readingsJson(const Readings &r, const StatusReadings &raw, bool pelton)
{
    QJsonObject o{{"analogIn1", shown(r.analogIn1)},
                  {"analogIn2", shown(r.analogIn2)},
                  {"analogEncA", shown(r.analogEncA)},
                  {"analogEncB", shown(r.analogEncB)},
                  {"busVoltage", shown(r.busVoltage)},
                  {"currentLimit", shown(r.currentLimit)},
                  {"limitReason", raw.limitReason},
                  {"outputCurrent", shown(r.outputCurrent)},
                  {"velocity", r.velocity},
                  {"velocityRaw", r.velocityRaw},
                  {"position", r.position},
                  {"setpoint", r.setpoint}};
    if (!pelton)
        o.insert(QStringLiteral("temperature"), shown(r.temperature));
    QJsonArray debug;
    for (qint32 d : r.debug)
        debug.append(d);
    o.insert(QStringLiteral("debug"), debug);
    return o;
}

// The raw words of the poll and its readings as numbers.
QJsonObject statusJson(const StatusReadings &raw, double feedbackResolution, bool pelton)
{
    return QJsonObject{{"status", raw.statusWord},
                       {"faults", raw.faultWord},
                       {"controlInputs", raw.controlInputsWord},
                       {"digitalInputs", raw.digitalInputsWord},
                       {"softEnable", raw.softEnableWord},
                       {"faultLocation1", raw.faultLocation1},
                       {"faultLocation2", raw.faultLocation2},
                       {"readings", readingsJson(convertReadings(raw, feedbackResolution), raw,
                                                 pelton)}};
}

} // namespace

// One status poll of the drive, decoded as the window's device state page shows it. The
// parameters are read first: the decoding depends on the limit switch function and the
// feedback resolution.
int runStatus(Session &session, const CliArgs &args, CliIo &io)
{
    Parameters set;
    if (!session.readParameters(&set))
        return cliexit::kFailed;
    Connection &worker = session.worker();
    DeviceStateTexts texts;
    QObject receiver; // the connections below end with it
    QObject::connect(&worker, &Connection::physInputsUpdated, &receiver,
                     [&texts](const QString &t) { texts.inputs = t; });
    QObject::connect(&worker, &Connection::statusRegisterUpdated, &receiver,
                     [&texts](const QString &t) { texts.status = t; });
    QObject::connect(&worker, &Connection::faultRegisterUpdated, &receiver,
                     [&texts](const QString &t) { texts.faults = t; });
    QObject::connect(&worker, &Connection::readings1Updated, &receiver,
                     [&texts](const QString &t) { texts.readings = t; });
    if (!session.run(task::StatusPoll))
        return cliexit::kFailed;
    // A poll with a failed read shows no data: nothing decoded from it is printed.
    if (texts.status == QLatin1String("No connection, no data")) {
        io.err << texts.status << '\n';
        return cliexit::kFailed;
    }

    const bool pelton = worker.identity().hasFeature(feature::PeltonFamily);
    if (args.isSet(QStringLiteral("json"))) {
        const QJsonObject o = statusJson(worker.lastStatusReadings(),
                                         set.byName(QStringLiteral("FBR")).value, pelton);
        io.out << QJsonDocument(o).toJson(QJsonDocument::Indented);
        return cliexit::kOk;
    }
    io.out << htmlToPlainText(texts.status) << "\n\n"
           << htmlToPlainText(texts.faults) << "\n\n"
           << htmlToPlainText(texts.inputs) << "\n\n"
           << htmlToPlainText(texts.readings) << '\n';
    return cliexit::kOk;
}
