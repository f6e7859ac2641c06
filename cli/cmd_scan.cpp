#include "cli.h"

#include "modelname.h"
#include "session.h"

// Lists the drives answering on the bus; a bus where nobody answers is a failure.
int runScan(Session &session, const CliArgs &args, CliIo &io)
{
    bool ok = false;
    const QList<NodeType> nodes = session.scan(args.port, &ok);
    if (!ok)
        return cliexit::kFailed;
    if (nodes.isEmpty()) {
        io.err << "No drive answered on " << args.port << '\n';
        return cliexit::kFailed;
    }
    for (const NodeType &node : nodes)
        io.out << nodeDescription(node) << '\n';
    return cliexit::kOk;
}
