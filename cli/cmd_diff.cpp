#include "cli.h"

#include <QFileInfo>
#include <QJsonDocument>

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

// A settings file loaded onto the built table as the window would load it, with the device
// type it was saved from; false (and the reason on err) when the load refuses it.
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
    const QString refusal = htmlToPlainText(diff.refusal);
    const QString warning = htmlToPlainText(diff.warning);
    if (args.isSet(QStringLiteral("json"))) {
        io.out << QJsonDocument(settingsDiffJson(diff, refusal, warning))
                      .toJson(QJsonDocument::Indented);
    } else {
        if (!refusal.isEmpty())
            io.out << "A load refuses this file: " << refusal << '\n';
        if (!warning.isEmpty())
            io.out << warning << '\n';
        if (diff.differences.isEmpty())
            io.out << (diff.equal() ? "The settings are the same\n" : "");
        else
            io.out << settingsDiffText(diff, baseLabel, fileLabel);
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
    // A file that cannot be read as settings has nothing to compare.
    if (!diff.refusal.isEmpty() && settingsFileEntries(path).isEmpty()) {
        io.err << path << ": " << htmlToPlainText(diff.refusal) << '\n';
        return cliexit::kRefusedFile;
    }
    const QString baseLabel = drive ? QStringLiteral("Drive") : QFileInfo(args.port).fileName();
    return report(diff, baseLabel, QFileInfo(path).fileName(), args, io);
}
