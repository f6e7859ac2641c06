#pragma once

// A long test split into parts, each a CTest entry of its own (vorlane_add_test ... PARTS in
// tests/testing.cmake): the entry names its part in VORLANE_TEST_PART and the test's _data()
// functions add only the rows of that part. Run by hand without the variable, every part runs.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testparts {

// The part this run covers; empty for all of them.
inline QString current()
{
    return qEnvironmentVariable("VORLANE_TEST_PART");
}

// Whether the rows of this part belong to this run.
inline bool selected(const QString &part)
{
    const QString wanted = current();
    return wanted.isEmpty() || wanted == part;
}

// Empty when the part asked for is one of the test's parts, else what is wrong: a misspelt part
// would otherwise run no rows and pass.
inline QString unknownPart(const QStringList &parts)
{
    const QString wanted = current();
    if (wanted.isEmpty() || parts.contains(wanted))
        return QString();
    return QStringLiteral("unknown part %1, the parts are: %2")
        .arg(wanted, parts.join(QLatin1String(", ")));
}

} // namespace testparts
