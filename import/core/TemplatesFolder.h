#pragma once

#include <QString>

// The templates folder Pinsola reads, for a program whose executable lies in programDir. Installed
// (programDir is PREFIX/bin and PREFIX/share/pinsola exists): "pinsola/predlohy" in the user's
// data folder, dataHome ($XDG_DATA_HOME, by default ~/.local/share). Otherwise, the portable
// layout: "predlohy" beside the executable. Ends in "/".
QString TemplatesFolder(const QString& programDir, const QString& dataHome);
