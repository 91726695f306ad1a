// pinsola-import-render draws one SVG drawing for pinsola-import, in a process of its own that
// the tool has limited in memory and processor time, and ends: whatever librsvg and the
// libraries under it keep (libxml2 loses a little for each entity a document declares) goes
// with it.
//
// Descriptors: 0 a file holding the plain SVG document, 1 the reply (SvgRenderReply), 2 the
// libraries' diagnostics, 3 an empty file that the page is drawn into. Arguments: the drawing
// area's width and height.
#include "sources/SvgDrawing.h"
#include "sources/SvgRenderReply.h"

#include <cerrno>
#include <cstdio>
#include <new>

#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int DocumentDescriptor = 0;
constexpr int ReplyDescriptor = 1;
constexpr int PageDescriptor = 3;

QByteArray MappedDocument() {
    struct stat status {};
    if (fstat(DocumentDescriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    if (status.st_size == 0)
        return QByteArray("");
    void* address =
        mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, DocumentDescriptor, 0);
    if (address == MAP_FAILED)
        return {};
    // Mapped for the rest of the process.
    return QByteArray::fromRawData(static_cast<const char*>(address), qsizetype(status.st_size));
}

// The page is drawn straight into the shared file, for the tool to map once this process ends.
QImage PageInFile(QSize size) {
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const size_t length = size_t(bytesPerLine) * size_t(size.height());
    if (ftruncate(PageDescriptor, off_t(length)) != 0)
        throw std::bad_alloc();
    void* address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, PageDescriptor, 0);
    if (address == MAP_FAILED)
        throw std::bad_alloc();
    return QImage(static_cast<uchar*>(address), size.width(), size.height(), bytesPerLine,
                  QImage::Format_RGB32);
}

QByteArray Draw(const QByteArray& document, QSize area) {
    try {
        const QImage page = DrawSvg(document, area, PageInFile);
        return DrawnReply(page.size());
    } catch (const SvgDrawError& error) {
        return FailedReply(error);
    } catch (const std::bad_alloc&) {
        return FailedReply({SvgDrawError::Kind::OutOfMemory, {}});
    }
}

void Send(const QByteArray& reply) {
    for (qsizetype done = 0; done < reply.size();) {
        const ssize_t written =
            write(ReplyDescriptor, reply.constData() + done, size_t(reply.size() - done));
        if (written < 0 && errno != EINTR)
            return;
        done += written > 0 ? written : 0;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // One heap for every thread: each further arena would reserve 64 MB of the limited address
    // space.
    mallopt(M_ARENA_MAX, 1);
    const QSize area(argc == 3 ? QByteArray(argv[1]).toInt() : 0,
                     argc == 3 ? QByteArray(argv[2]).toInt() : 0);
    const QByteArray document = MappedDocument();
    struct stat page {};
    if (area.isEmpty() || document.isNull() || fstat(PageDescriptor, &page) != 0) {
        std::fputs("pinsola-import-render draws SVG drawings for pinsola-import and is started by "
                   "it, not by hand\n",
                   stderr);
        return 2;
    }
    Send(Draw(document, area));
    // Ends at once: nothing the libraries hold needs freeing in a process that ends.
    _exit(0);
}
