#include "cli.h"

#include "latereplies.h"
#include "modelname.h"
#include "session.h"

namespace {

// Retries suggested for a scan that met spoiled replies.
constexpr int kSuggestedRetries = 3;

// Spoiled replies leave unknown what answers at those addresses: the list may miss drives.
// Replies that came late are told apart from noise by the note that follows.
QString spoiledRepliesText(const QList<int> &addresses, int retries, bool late)
{
    QStringList list;
    for (int a : addresses)
        list << QString::number(a);
    const QString where = addresses.size() == 1
                              ? QStringLiteral("1 bus address (%1)").arg(list.first())
                              : QStringLiteral("%1 bus addresses (%2)")
                                    .arg(addresses.size())
                                    .arg(list.join(QStringLiteral(", ")));
    QString advice;
    if (retries < kSuggestedRetries)
        advice = (late ? QStringLiteral("Scan again with --retries %1.")
                       : QStringLiteral("Noise on the line? Scan again with --retries %1."))
                     .arg(kSuggestedRetries);
    else if (!late)
        advice = QStringLiteral("Check the line's termination, grounding and cable length.");
    return QStringLiteral("Spoiled replies from %1: what answers there is not known. %2")
        .arg(where, advice)
        .trimmed();
}

} // namespace

// Lists the drives answering on the bus; a bus where nobody answers is a failure, and so is a
// scan that met spoiled replies no retry resolved, since its list may be incomplete (what was
// found then goes to standard error with the addresses in doubt).
int runScan(Session &session, const CliArgs &args, CliIo &io)
{
    bool ok = false;
    QList<int> spoiled;
    int lateTimeoutMs = 0;
    const QList<NodeType> nodes = session.scan(args.port, &ok, &spoiled, &lateTimeoutMs);
    if (!ok)
        return cliexit::kFailed;
    const auto noteLate = [&] {
        if (lateTimeoutMs > 0)
            io.err << lateScanRepliesText(lateTimeoutMs) << '\n';
    };
    if (!spoiled.isEmpty()) {
        for (const NodeType &node : nodes)
            io.err << nodeDescription(node) << '\n';
        io.err << spoiledRepliesText(spoiled, args.value(QStringLiteral("retries")).toInt(),
                                     lateTimeoutMs > 0)
               << '\n';
        noteLate();
        return cliexit::kFailed;
    }
    if (nodes.isEmpty()) {
        io.err << "No drive answered on " << args.port << '\n';
        noteLate();
        return cliexit::kFailed;
    }
    for (const NodeType &node : nodes)
        io.out << nodeDescription(node) << '\n';
    noteLate();
    return cliexit::kOk;
}
