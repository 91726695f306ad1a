#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The small SVG files an audit found to take gigabytes of memory or minutes to draw, made here:
// a data: PNG that really decodes to 40000 x 40000 pixels (260 KB), an .svgz that unpacks to
// 2 GB (2 MB), feTurbulence with 100000 octaves, 2000 chained feGaussianBlur filters, and 2 MB
// of text in one element.
struct HostileSvg {
    QByteArray Name;
    QString FileName;
    QByteArray Bytes;
};
std::vector<HostileSvg> HostileSvgs();

// The bytes compressed as a gzip file.
QByteArray Gzip(const QByteArray& bytes);
