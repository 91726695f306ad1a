#pragma once

#include "job/ImportJob.h"

#include <QString>
#include <QStringList>

// What the command line asks for. An empty folder or area means the default one.
struct CommandLine {
    enum class Action { Import, Help, Version, BadUsage };
    Action Action = Action::Import;
    QString Problem; // what is wrong, for BadUsage
    QString Help;    // the --help text
    ImportSettings Settings;
};

// Reads the arguments, the program name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// True when the arguments ask for the outcome window, before anything else is read.
bool WantsWindow(int argc, char* argv[]);
