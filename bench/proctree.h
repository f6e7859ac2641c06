#pragma once
// CPU time of a process and everything it started (QtWebEngine's helper processes), read from
// /proc: user and system time of each live process of the tree, with the children it has
// already waited for, so a helper that ends in between is still counted by its parent.

#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <unistd.h>

namespace bench {

// One process's share of the tree.
struct ProcessCpu
{
    int pid = 0;
    QString name;
    double seconds = 0;
};

namespace detail {

// Fields of /proc/PID/stat after the command name (which may hold blanks and parentheses).
inline bool readStat(int pid, QString *name, int *parent, double *seconds)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = file.readAll();
    const int open = line.indexOf('('), close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return false;
    *name = QString::fromLocal8Bit(line.mid(open + 1, close - open - 1));
    // From the state on: state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt
    // utime stime cutime cstime.
    const QList<QByteArray> f = line.mid(close + 2).split(' ');
    if (f.size() < 15)
        return false;
    *parent = f[1].toInt();
    const double ticks = f[11].toDouble() + f[12].toDouble() + f[13].toDouble() + f[14].toDouble();
    *seconds = ticks / double(sysconf(_SC_CLK_TCK));
    return true;
}

} // namespace detail

// The live processes of the tree under root (root included) with their CPU seconds so far.
inline QList<ProcessCpu> processTreeCpu(int root)
{
    QMap<int, int> parentOf;
    QMap<int, ProcessCpu> all;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const int pid = entry.toInt(&number);
        ProcessCpu p;
        int parent = 0;
        if (!number || !detail::readStat(pid, &p.name, &parent, &p.seconds))
            continue;
        p.pid = pid;
        parentOf[pid] = parent;
        all[pid] = p;
    }
    QList<ProcessCpu> tree;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        for (int pid = it.key(); pid > 1; pid = parentOf.value(pid)) {
            if (pid == root) {
                tree << it.value();
                break;
            }
        }
    }
    return tree;
}

inline double totalSeconds(const QList<ProcessCpu> &tree)
{
    double sum = 0;
    for (const ProcessCpu &p : tree)
        sum += p.seconds;
    return sum;
}

} // namespace bench
