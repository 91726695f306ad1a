#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// What a chooser cell shows for a template: the picture as the child left it, its work copy in
// workDir (cut to its frame) when there is one, else the template, scaled smoothly to fit box with
// its proportions kept. Null when neither can be read. Reads only, so that it can run on any
// thread; a save cut off is left for the picture's next showing to complete.
QImage ReadThumbnail(const QString& templatePath, const QString& workDir, QSize box);
