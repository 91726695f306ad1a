// Feeds arbitrary bytes to pinsola-import's SVG input, drawn by librsvg for a small area: the
// tool's own steps (unpacking, the embedded pictures' check), then the render child's drawing,
// here in the fuzzer's process, where the sanitizers see it and no limit of the child's hides a
// fault.

#include "FuzzSupport.h"
#include "sources/EmbeddedPictures.h"
#include "sources/ImportError.h"
#include "sources/SvgDrawing.h"
#include "sources/SvgSource.h"
#include "sources/SvgUnpack.h"

#include <QByteArray>
#include <QImage>

// fontconfig, behind librsvg's text layout, keeps caches that it never frees; they are allocated
// once per process, not per input. libxml2 loses a little for each entity a document declares,
// which the render child takes away with it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:xmlParseEntityValue\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    const QSize area(48, 32);
    if (!LooksLikeSvg(file))
        return 0;
    try {
        const QByteArray document = UnpackSvg(file);
        CheckEmbeddedPictures(document);
        // A drawing is either refused with a reason or drawn on white paper, its proportions
        // kept within twice the area.
        const QImage page = DrawSvg(document, area);
        FUZZ_CHECK(page.format() == QImage::Format_RGB32);
        FUZZ_CHECK(page.width() >= 1 && page.width() <= 2 * area.width());
        FUZZ_CHECK(page.height() >= 1 && page.height() <= 2 * area.height());
    } catch (const ImportError&) {
    } catch (const SvgDrawError& error) {
        FUZZ_CHECK(!error.Reason().isEmpty());
    }
    return 0;
}
