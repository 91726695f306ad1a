#pragma once

#include "job/ImportJob.h"

#include <QString>
#include <QStringList>

// What the command line asks for. An empty folder or area means the default one.
struct CommandLine {
    enum class Action { Import, Help, Version, BadUsage };
    Action action = Action::Import;
    QString problem;  // what is wrong, for BadUsage
    QString help;     // the --help text
    ImportSettings settings;
    bool window = false;
};

// Reads the arguments, the program name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// True when the arguments ask for the outcome window, before anything else is read.
bool WantsWindow(int argc, char* argv[]);
