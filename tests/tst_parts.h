#pragma once

// A long test split into parts, each a CTest entry of its own (vorlane_add_test ... PARTS in
// tests/testing.cmake): the entry names its part in VORLANE_TEST_PART and the test's _data()
// functions add only the rows of that part, or, for a test split by its functions, its init()
// skips the functions of the other parts (FunctionParts). Run by hand without the variable,
// every part runs.

#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <utility>
#include <vector>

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

// The parts the suite runs the test in, one CTest entry each; empty when run by hand.
inline QStringList suiteParts()
{
    return qEnvironmentVariable("VORLANE_TEST_PARTS").split(QLatin1Char(','), Qt::SkipEmptyParts);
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

// The parts of a test split by its functions: each part with the functions it runs.
class FunctionParts
{
public:
    explicit FunctionParts(std::vector<std::pair<QString, QStringList>> parts)
        : parts(std::move(parts))
    {
    }

    QStringList names() const
    {
        QStringList out;
        for (const auto &part : parts)
            out << part.first;
        return out;
    }

    // The part that runs a function; empty when none does.
    QString partOf(const QString &function) const
    {
        for (const auto &part : parts) {
            if (part.second.contains(function))
                return part.first;
        }
        return QString();
    }

    // Empty when every test function of the object is in exactly one part, every listed name is
    // a test function, the suite runs each part and the part asked for is one of them, else what
    // is wrong: a function left out would never run in the suite.
    QString problem(const QObject *test) const
    {
        const QString unknown = unknownPart(names());
        if (!unknown.isEmpty())
            return unknown;
        QStringList suite = suiteParts(), own = names();
        suite.sort();
        own.sort();
        if (!suite.isEmpty() && suite != own)
            return QStringLiteral("the suite runs the parts %1, the test has the parts %2")
                .arg(suite.join(QLatin1String(", ")), own.join(QLatin1String(", ")));
        const QStringList functions = testFunctions(test);
        for (const QString &name : functions) {
            int listed = 0;
            for (const auto &part : parts)
                listed += part.second.count(name);
            if (listed != 1)
                return QStringLiteral("%1 is listed in %2 parts, not in one").arg(name).arg(listed);
        }
        for (const auto &part : parts) {
            for (const QString &name : part.second) {
                if (!functions.contains(name))
                    return QStringLiteral("%1 of part %2 is no test function")
                        .arg(name, part.first);
            }
        }
        return QString();
    }

    // Whether this run takes the function.
    bool runs(const QString &function) const { return selected(partOf(function)); }

private:
    // The test functions QtTest runs: private slots other than the fixtures and _data tables.
    static QStringList testFunctions(const QObject *test)
    {
        QStringList out;
        const QMetaObject *meta = test->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            const QString name = QString::fromLatin1(method.name());
            if (method.methodType() == QMetaMethod::Slot &&
                method.access() == QMetaMethod::Private && !name.endsWith(QLatin1String("_data")) &&
                !isFixture(name))
                out << name;
        }
        return out;
    }

    static bool isFixture(const QString &name)
    {
        return name == QLatin1String("initTestCase") || name == QLatin1String("cleanupTestCase") ||
               name == QLatin1String("init") || name == QLatin1String("cleanup");
    }

    std::vector<std::pair<QString, QStringList>> parts;
};

} // namespace testparts
