#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// An SVG drawing that uses one feature beyond plain shapes, and the same drawing made of plain
// paths and shapes only.
struct SvgFeature {
    QByteArray Name;
    QByteArray Drawing;
    QByteArray Plain;
};

// The features: a flowed-text leftover, outlined text, multi-line text, a style sheet class, a
// clip path, compression (.svgz), text with a negative font size, an embedded PNG, and
// references to other files (written into folder) that must not be read. Text is laid out with Qt
// for the plain drawing, so it needs the Qt GUI application.
std::vector<SvgFeature> SvgFeatures(const QString& folder);
