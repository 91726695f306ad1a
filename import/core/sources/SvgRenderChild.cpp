#include "sources/SvgRenderChild.h"

#include "sources/Descriptor.h"
#include "sources/ImportError.h"
#include "sources/InputLimits.h"
#include "sources/LimitedChild.h"
#include "sources/RenderLimits.h"
#include "sources/SvgRenderReply.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

namespace {

Descriptor MemoryFile(const char* name) {
    const int descriptor = memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "memfd_create");
    return Descriptor(descriptor);
}

Descriptor DocumentFile(const QByteArray& document) {
    Descriptor file = MemoryFile("pinsola-import drawing");
    for (qsizetype done = 0; done < document.size();) {
        const ssize_t written =
            write(file.Get(), document.constData() + done, size_t(document.size() - done));
        if (written < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "write");
        done += std::max<ssize_t>(written, 0);
    }
    lseek(file.Get(), 0, SEEK_SET);
    return file;
}

// The phrases with which the libraries under librsvg, and the sanitizers, end a process that
// could not have more memory.
bool SaysOutOfMemory(const QByteArray& errors) {
    for (const char* phrase :
         {"memory allocation of", "failed to allocate", "out of memory", "Out of memory",
          "rss limit exhausted", "allocation-size-too-big", "bad_alloc", "Cannot allocate memory"})
        if (errors.contains(phrase))
            return true;
    return false;
}

QString NeedsMoreMemory(const RenderLimits& limits) {
    //: %1 is the render memory limit in megabytes.
    return QCoreApplication::translate("SvgRenderChild", "needs more than %1 MB to draw")
        .arg(limits.MemoryMegabytes);
}

QString TookTooLong(int seconds) {
    //: %1 is the render time limit in seconds.
    return QCoreApplication::translate("SvgRenderChild", "took longer than %1 s to draw")
        .arg(seconds);
}

QString NotDrawn(const QString& why) {
    //: %1 says what went wrong with the process that draws the drawing.
    return QCoreApplication::translate("SvgRenderChild",
                                       "cannot be decoded: the drawing could not be drawn (%1)")
        .arg(why);
}

QString Stopped(const ChildEnd& end) {
    if (end.Exited && end.ExitCode == 127)
        return NotDrawn(
            QCoreApplication::translate("SvgRenderChild", "its renderer could not be started"));
    if (end.Exited)
        //: %1 is an exit status.
        return NotDrawn(
            QCoreApplication::translate("SvgRenderChild", "its renderer ended with status %1")
                .arg(end.ExitCode));
    //: %1 is a signal's name, such as "Segmentation fault".
    return NotDrawn(QCoreApplication::translate("SvgRenderChild", "its renderer stopped: %1")
                        .arg(QString::fromLocal8Bit(strsignal(end.Signal))));
}

ImportError NoPage() {
    return ImportError(
        NotDrawn(QCoreApplication::translate("SvgRenderChild", "its renderer gave no page")));
}

// Owns a mapping of the page's memory file; made in place, never copied.
struct Mapping {
    void* Address;
    size_t Length;
    ~Mapping() { munmap(Address, Length); }
};

void Unmap(void* mapping) {
    delete static_cast<Mapping*>(mapping);
}

// The page the child drew into the memory file, as a picture that unmaps it when it goes. A size
// no page for the area can have, or a file of another length, is no page.
QImage MappedPage(const Descriptor& file, QSize size, QSize area) {
    const bool possible = qint64(size.width()) * size.height() <= MaxPicturePixels &&
                          size.width() <= 2 * area.width() + 1 &&
                          size.height() <= 2 * area.height() + 1;
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const size_t length = size_t(bytesPerLine) * size_t(size.height());
    struct stat status {};
    // Sealed, the file can no longer shrink under the mapping.
    if (!possible || fcntl(file.Get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW) != 0 ||
        fstat(file.Get(), &status) != 0 || size_t(status.st_size) != length)
        throw NoPage();
    void* address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, file.Get(), 0);
    if (address == MAP_FAILED)
        throw std::bad_alloc();
    std::unique_ptr<Mapping> mapping(new Mapping{address, length});
    QImage page(static_cast<uchar*>(address), size.width(), size.height(), bytesPerLine,
                QImage::Format_RGB32, Unmap, mapping.get());
    if (page.isNull())
        throw std::bad_alloc();
    mapping.release(); // the picture unmaps it
    return page;
}

} // namespace

QString FindSvgRenderProgram(const QString& programDir) {
    const QString name = QString::fromLatin1(SvgRenderProgramName);
    for (const QString& candidate : {programDir + QLatin1Char('/') + name,
                                     programDir + QStringLiteral("/../libexec/pinsola/") + name}) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
    }
    return {};
}

QImage DrawSvgInChild(const QString& program, const QByteArray& document, QSize area) {
    if (program.isEmpty())
        throw ImportError(NotDrawn(
            //: %1 is the name of the program that draws SVG drawings.
            QCoreApplication::translate("SvgRenderChild",
                                        "%1, which draws SVG drawings, is missing")
                .arg(QString::fromLatin1(SvgRenderProgramName))));
    const RenderLimits limits = RenderLimitsFor(area);
    Descriptor page;
    ChildEnd end;
    try {
        const Descriptor input = DocumentFile(document);
        page = MemoryFile("pinsola-import page");
        end = RunLimitedChild(
            program, {QString::number(area.width()), QString::number(area.height())}, input.Get(),
            page.Get(),
            {qint64(limits.MemoryMegabytes) << 20, limits.CpuSeconds, limits.WallSeconds});
    } catch (const std::system_error& error) {
        //: %1 says what the system refused, such as "fork: Resource temporarily unavailable".
        throw ImportError(NotDrawn(
            QCoreApplication::translate("SvgRenderChild", "its renderer could not be started: %1")
                .arg(QString::fromLocal8Bit(error.what()))));
    }
    if (end.OutOfCpuTime)
        throw ImportError(TookTooLong(limits.CpuSeconds));
    if (end.PastDeadline)
        throw ImportError(TookTooLong(limits.WallSeconds));
    if (!end.Exited || end.ExitCode != 0) {
        if (SaysOutOfMemory(end.Errors))
            throw ImportError(NeedsMoreMemory(limits));
        throw ImportError(Stopped(end));
    }
    const SvgRenderReply reply = ParseRenderReply(end.Output);
    if (reply.Failed && reply.Failed->What == SvgDrawError::Kind::OutOfMemory)
        throw ImportError(NeedsMoreMemory(limits));
    if (reply.Failed)
        throw ImportError(reply.Failed->Reason());
    if (!reply.Drawn)
        throw NoPage();
    return MappedPage(page, *reply.Drawn, area);
}
