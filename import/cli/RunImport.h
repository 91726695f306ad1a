#pragma once

#include <QStringList>

// Runs the tool inside its Qt application: reads the command line, fills in the default folder
// and drawing area, and converts on the terminal or, with window, in the outcome window, where a
// usage error is shown too. Returns the exit status.
int RunImport(const QStringList& arguments, bool window);
