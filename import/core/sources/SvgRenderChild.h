#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The name of the program that draws SVG drawings for pinsola-import.
inline constexpr char SvgRenderProgramName[] = "pinsola-import-render";

// The render program beside the executable in programDir (the program folder, the build), else
// where the installed layout keeps it (PREFIX/libexec/pinsola/ for PREFIX/bin/). Empty when it
// is in neither.
QString FindSvgRenderProgram(const QString& programDir);

// Draws a plain SVG document in a process of its own, the program, limited by RenderLimitsFor
// area, as DrawSvg would here. The page comes back in memory shared with that process. A drawing
// that hits a limit is refused with the limit named. Throws ImportError.
QImage DrawSvgInChild(const QString& program, const QByteArray& document, QSize area);
