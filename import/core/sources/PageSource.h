#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

// An input file that gives one or more pages as pictures: a raster picture, an SVG drawing or a
// PDF document.
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual int PageCount() const = 0;
    // True for documents, whose templates are named by page number.
    virtual bool HasPages() const = 0;
    // The page as a picture. A vector page is drawn about twice as large as `area`, so that
    // scaling it down afterwards is smooth. Throws ImportError.
    virtual QImage Render(int page, QSize area) = 0;
};

// Opens the file at path as whatever kind of input its content shows; SVG drawings are drawn by
// svgRenderProgram (FindSvgRenderProgram). Throws ImportError when the file is missing, no
// regular file (a folder, a pipe, a device), unreadable, empty, too large or of no kind the tool
// reads.
std::unique_ptr<PageSource> OpenPageSource(const QString& path, const QString& svgRenderProgram);
