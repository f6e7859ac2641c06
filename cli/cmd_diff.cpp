#include "cli.h"

#include <QFileInfo>
#include <QJsonDocument>

#include "fieldvalue.h"
#include "modelname.h"
#include "parametertable.h"
#include "plaintext.h"
#include "session.h"
#include "settingsdiff.h"
#include "settingsdifftext.h"

namespace {

QString modelOf(int hwType)
{
    return deviceModelName(hwType, false);
}

// A settings file loaded onto the built table as the window would load and apply it, with the
// device type it was saved from; false (and the reason on err) when the load refuses it.
bool loadBase(const QString &path, Parameters *base, QTextStream &err)
{
    *base = buildParameterTable();
    const QString loaded = loadSettings(*base, path, modelOf);
    if (!loaded.isEmpty()) {
        err << path << ": " << htmlToPlainText(loaded) << '\n';
        return false;
    }
    for (const Parameter &entry : settingsFileEntries(path)) {
        if (entry.name == QLatin1String("HWTYPE")) {
            Parameter type = base->byName(entry.name);
            type.value = entry.value;
            base->replaceByName(type);
        }
    }
    *base = appliedValues(*base);
    return true;
}

// The drive's parameters, read in this run; false when it could not be reached or read.
bool readDrive(Session &session, const QString &port, int node, Parameters *base, CliIo &io)
{
    if (!session.connectTo(port, node))
        return false;
    if (session.upgradeMode()) {
        io.err << "The drive runs its bootloader: only info is available\n";
        return false;
    }
    return session.readParameters(base);
}

int report(const SettingsDiff &diff, const QString &baseLabel, const QString &fileLabel,
           const CliArgs &args, CliIo &io)
{
    const QString warning = htmlToPlainText(diff.warning);
    if (args.isSet(QStringLiteral("json"))) {
        io.out << QJsonDocument(settingsDiffJson(diff, QString(), warning))
                      .toJson(QJsonDocument::Indented);
    } else {
        if (!warning.isEmpty())
            io.out << warning << '\n';
        if (!diff.differences.isEmpty())
            io.out << settingsDiffText(diff, baseLabel, fileLabel);
        else if (diff.notWritten.isEmpty())
            io.out << "The settings are the same\n";
        else
            io.out << "The settings are the same\n\n"
                   << notWrittenHeading() << '\n'
                   << settingsDiffTable(diff.notWritten, diff.baseModel, baseLabel, fileLabel);
    }
    return diff.equal() ? cliexit::kOk : cliexit::kDiffer;
}

} // namespace

// diff PORT NODE FILE.drc compares the drive with the file; diff A.drc B.drc the files. The
// second file (or the only one) is the one a load would bring in.
int runDiff(Session &session, const CliArgs &args, CliIo &io)
{
    const bool drive = args.arguments.size() == 2;
    const QString path = args.arguments.last();
    Parameters base;
    if (drive) {
        int node = 0;
        const QString badNode = nodeProblem(args.arguments.first(), &node);
        if (!badNode.isEmpty())
            return usageError(badNode, io.err);
        if (!readDrive(session, args.port, node, &base, io))
            return cliexit::kFailed;
    } else if (!loadBase(args.port, &base, io.err)) {
        return cliexit::kRefusedFile;
    }
    const SettingsDiff diff = diffSettings(base, path, modelOf);
    // A file the load refuses would change nothing: it is refused here too.
    if (!diff.refusal.isEmpty()) {
        io.err << path << ": " << htmlToPlainText(diff.refusal) << '\n';
        return cliexit::kRefusedFile;
    }
    const QString baseLabel = drive ? QStringLiteral("Drive") : QFileInfo(args.port).fileName();
    return report(diff, baseLabel, QFileInfo(path).fileName(), args, io);
}
