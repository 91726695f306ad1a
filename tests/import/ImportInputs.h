#pragma once

#include <QSize>
#include <QString>

// Input files made for the tests, each a closed outline whose box is the whole drawing, so that
// the middle of a template made from it lies inside the outline.
void WriteNoisyJpegCircle(const QString& path);
void WriteTransparentPng(const QString& path);
void WriteSvg(const QString& path);
// An SVG whose text is an entity naming another file, path + ".txt", which holds words of the
// user's.
void WriteSvgWithOutsideEntity(const QString& path);
void WriteTwoPagePdf(const QString& path);
// A rectangle outline with a break of breakWidth pixels, drawn at the size the template for an
// area of this size gets, so that the break is that wide in the template too.
void WriteBrokenOutline(const QString& path, QSize area, int breakWidth);
// An A4 page at 300 dpi with 1-pixel lines.
void WriteThinLinePage(const QString& path);
// A smooth photo-like picture with no outlines.
void WritePhoto(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
// A PNG whose header claims width x height pixels, with no picture data.
QByteArray PngHeaderOnly(int width, int height);
// A PNG chunk of this type holding data, with its length and checksum.
QByteArray PngChunk(const char* type, const QByteArray& data);
