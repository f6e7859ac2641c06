#pragma once

#include <QStringList>
#include <QTextStream>

// One command of the command-line tool: its arguments after the command word.
struct CommandLine
{
    QString command;
    QString port;
    int node = 0;
    QStringList assignments;  // NAME=VALUE of "set"
    bool json = false;
    bool verbose = false;   // keep the frame trace on standard error
};

// Runs the command; returns the process exit status (0 success, 1 drive or bus error,
// 2 bad usage). Results go to out, every worker error to err as plain text.
int runCommand(const CommandLine &cmd, QTextStream &out, QTextStream &err);
