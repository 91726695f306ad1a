#include "job/TemplateNames.h"

#include <QFileInfo>

namespace {

QString BaseName(const QString& inputPath) {
    const QFileInfo info(inputPath);
    // A name that is all extension, such as ".png", keeps it rather than becoming ".bmp".
    const QString base = info.completeBaseName();
    return base.isEmpty() ? info.fileName() : base;
}

} // namespace

QString TemplateName(const QString& inputPath) {
    return BaseName(inputPath) + QStringLiteral(".bmp");
}

QString TemplateName(const QString& inputPath, int pageIndex) {
    return QStringLiteral("%1-%2.bmp")
        .arg(BaseName(inputPath))
        .arg(pageIndex + 1, 2, 10, QLatin1Char('0'));
}
