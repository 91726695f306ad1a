// Feeds arbitrary bytes to pinsola-import's SVG input, drawn by librsvg for a small area.

#include "FuzzSupport.h"
#include "sources/ImportError.h"
#include "sources/SvgSource.h"

#include <QByteArray>
#include <QImage>

// fontconfig, behind librsvg's text layout, keeps caches that it never frees; they are allocated
// once per process, not per input.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray document(reinterpret_cast<const char*>(data), qsizetype(size));
    const QSize area(48, 32);
    if (!LooksLikeSvg(document))
        return 0;
    try {
        // A drawing is either refused with a reason or drawn on white paper, its proportions
        // kept within twice the area.
        const QImage page = OpenSvgSource(document)->Render(0, area);
        FUZZ_CHECK(page.format() == QImage::Format_RGB32);
        FUZZ_CHECK(page.width() >= 1 && page.width() <= 2 * area.width());
        FUZZ_CHECK(page.height() >= 1 && page.height() <= 2 * area.height());
    } catch (const ImportError&) {
    }
    return 0;
}
