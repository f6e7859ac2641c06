#include "cli.h"

#include "modelname.h"
#include "session.h"

namespace {

// Retries suggested for a scan that met spoiled replies.
constexpr int kSuggestedRetries = 3;

// Spoiled replies leave unknown what answers at those addresses: the list may miss drives.
QString spoiledRepliesText(const QList<int> &addresses, int retries)
{
    QStringList list;
    for (int a : addresses)
        list << QString::number(a);
    const QString where = addresses.size() == 1
                              ? QStringLiteral("1 bus address (%1)").arg(list.first())
                              : QStringLiteral("%1 bus addresses (%2)")
                                    .arg(addresses.size())
                                    .arg(list.join(QStringLiteral(", ")));
    const QString advice =
        retries < kSuggestedRetries
            ? QStringLiteral("Noise on the line? Scan again with --retries %1.")
                  .arg(kSuggestedRetries)
            : QStringLiteral("Check the line's termination, grounding and cable length.");
    return QStringLiteral("Spoiled replies from %1: what answers there is not known. %2")
        .arg(where, advice);
}

} // namespace

// Lists the drives answering on the bus; a bus where nobody answers is a failure, and so is a
// scan that met spoiled replies no retry resolved, since its list may be incomplete (what was
// found then goes to standard error with the addresses in doubt).
int runScan(Session &session, const CliArgs &args, CliIo &io)
{
    bool ok = false;
    QList<int> spoiled;
    const QList<NodeType> nodes = session.scan(args.port, &ok, &spoiled);
    if (!ok)
        return cliexit::kFailed;
    if (!spoiled.isEmpty()) {
        for (const NodeType &node : nodes)
            io.err << nodeDescription(node) << '\n';
        io.err << spoiledRepliesText(spoiled, args.value(QStringLiteral("retries")).toInt())
               << '\n';
        return cliexit::kFailed;
    }
    if (nodes.isEmpty()) {
        io.err << "No drive answered on " << args.port << '\n';
        return cliexit::kFailed;
    }
    for (const NodeType &node : nodes)
        io.out << nodeDescription(node) << '\n';
    return cliexit::kOk;
}
