/*
 * Reads the whole parameter set through the session, keeps the entries that exist on the connected
 * model, and prints them as a text table or as indented JSON.
 */
#include "cli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "numbers.h"
#include "session.h"

namespace {

void printTable(const QList<Parameter> &rows, QTextStream &out)
{
    for (const Parameter &p : rows) {
        // A field width stays set on the stream until it is changed, so value and minimum share
        // the 14. Going back to 0 before the maximum keeps the newline and later output unpadded.
        out << qSetFieldWidth(16) << Qt::left << p.name << qSetFieldWidth(7) << p.addr
            << qSetFieldWidth(14) << formatNumber(p.value) << formatNumber(p.min)
            << qSetFieldWidth(0) << formatNumber(p.max) << '\n';
    }
}

void printJson(const QList<Parameter> &rows, QTextStream &out)
{
    QJsonArray array;
    for (const Parameter &p : rows) {
        // Numbers stay JSON numbers here, not formatted text, and readonly appears only in this
        // form.
        array.append(QJsonObject{{"name", p.name}, {"addr", p.addr}, {"value", p.value},
                                 {"min", p.min}, {"max", p.max}, {"readonly", p.readonly}});
    }
    out << QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace

// Every parameter that exists on the drive, read in this run; nothing when a read failed.
int runParams(Session &session, const CliArgs &args, CliIo &io)
{
    Parameters set;
    if (!session.readParameters(&set))
        return cliexit::kFailed;
    const QString model = session.worker().identity().model;
    QList<Parameter> rows;
    for (int i = 0; i < set.count(); ++i) {
        if (set.at(i).existsOnDevice(model))
            rows.append(set.at(i));
    }
    if (args.isSet(QStringLiteral("json")))
        printJson(rows, io.out);
    else
        printTable(rows, io.out);
    return cliexit::kOk;
}
