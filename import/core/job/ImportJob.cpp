/*
 * Turns a list of inputs into template files, one small step at a time, and reports each outcome
 * through the callback. A step either opens the next input, which queues its page indexes in
 * pagesLeft_, or converts the page at the front of that queue. source_ is held while pages are
 * queued, because labelling, naming and rendering a page all read it. An ImportError or
 * std::bad_alloc from opening or converting ends in Fail, so the following step carries on with
 * what is left.
 */
#include "job/ImportJob.h"

#include "job/StagedWrite.h"
#include "job/TemplateNames.h"
#include "sources/ImportError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <new>

QString ImportEvent::Line() const {
    switch (What) {
    case Kind::Progress:
    case Kind::Written:
        return Text;
    default:
        return QStringLiteral("pinsola-import: %1: %2").arg(Input, Text);
    }
}

ImportJob::ImportJob(ImportSettings settings, std::function<void(const ImportEvent&)> report)
    : settings_(std::move(settings)), report_(std::move(report)) {}

bool ImportJob::Finished() const {
    return pagesLeft_.empty() && nextInput_ >= InputCount();
}

// Opening an input is a step of its own: a three-page document takes four calls. True means that a
// step was taken, not that a template was written.
bool ImportJob::Step() {
    if (pagesLeft_.empty()) {
        if (nextInput_ >= InputCount())
            return false;
        OpenNextInput();
        return true;
    }
    const int page = pagesLeft_.front();
    // Taken off the queue before converting, so a page that fails is not tried again.
    pagesLeft_.erase(pagesLeft_.begin());
    ConvertPage(page);
    if (pagesLeft_.empty())
        source_.reset();
    return true;
}

void ImportJob::OpenNextInput() {
    // Moves on before opening, so an input that cannot be opened is not retried; nextInput_ then
    // also serves as the counted-from-one number in the progress label.
    input_ = settings_.Inputs[nextInput_++];
    inputFailed_ = false;
    try {
        source_ = OpenPageSource(input_, settings_.SvgRenderProgram);
        if (!source_->HasPages() || !settings_.Pages) {
            for (int i = 0; i < source_->PageCount(); ++i)
                pagesLeft_.push_back(i);
            return;
        }
        const ChosenPages chosen = ChoosePages(*settings_.Pages, source_->PageCount());
        pagesLeft_ = chosen.Indexes;
        // Missing pages are reported while the chosen ones stay queued, so one input can count as
        // failed and still give templates.
        for (const int missing : chosen.Missing)
            Fail(QCoreApplication::translate("ImportError", "has no page %1: it has %2")
                     .arg(missing)
                     .arg(source_->PageCount()));
    } catch (const ImportError& error) {
        Fail(error.Reason());
    } catch (const std::bad_alloc&) {
        Fail(QCoreApplication::translate("ImportError", "is too large to hold in memory"));
    }
    // With nothing queued, Step goes straight to the next input and never reaches its own reset,
    // so the source is let go here.
    if (pagesLeft_.empty())
        source_.reset();
}

QString ImportJob::PageLabel(int pageIndex) const {
    const QString name = QFileInfo(input_).fileName();
    return source_->HasPages() ? QCoreApplication::translate("ImportError", "%1 page %2")
                                     .arg(name)
                                     .arg(pageIndex + 1)
                               : name;
}

void ImportJob::ConvertPage(int pageIndex) {
    report_(
        {ImportEvent::Kind::Progress, input_,
         QStringLiteral("[%1/%2] %3").arg(nextInput_).arg(InputCount()).arg(PageLabel(pageIndex))});
    // The page number in the name keeps the pages of one document from sharing a target.
    const QString name =
        source_->HasPages() ? TemplateName(input_, pageIndex) : TemplateName(input_);
    const QString where =
        source_->HasPages()
            ? QCoreApplication::translate("ImportError", "page %1: ").arg(pageIndex + 1)
            : QString();
    const QString target = QDir(settings_.Folder).absoluteFilePath(name);
    const ImportEvent skipped{
        ImportEvent::Kind::Skipped, input_,
        QCoreApplication::translate("ImportError",
                                    "%1%2 already exists, skipped (--force replaces it)")
            .arg(where, target)};
    // Checked before the work of converting, and again when the file is moved in.
    if (!settings_.Replace && QFileInfo::exists(target)) {
        report_(skipped);
        return;
    }
    try {
        const TemplatePicture picture =
            MakeTemplate(source_->Render(pageIndex, settings_.Picture.Area), settings_.Picture);
        if (picture.LooksLikePhoto)
            report_({ImportEvent::Kind::Warning, input_,
                     QCoreApplication::translate(
                         "ImportError",
                         "%1looks like a photo, not a line drawing: the template may be poor")
                         .arg(where)});
        if (WriteTemplateFile(picture.Image, settings_.Folder, name, settings_.Replace) ==
            WriteResult::AlreadyExists) {
            report_(skipped);
            return;
        }
        ++written_;
        report_({ImportEvent::Kind::Written, input_, target});
        if (picture.Straightened)
            report_({ImportEvent::Kind::Straightened, input_,
                     where + QCoreApplication::translate(
                                 "ImportJob", "the sheet was found in the photo and straightened"),
                     picture.Image});
    } catch (const ImportError& error) {
        Fail(where + error.Reason());
    } catch (const std::bad_alloc&) {
        Fail(where + QCoreApplication::translate("ImportError", "is too large to hold in memory"));
    }
}

// Counts inputs, not problems: two failed pages of one document send two Failed events but raise
// failedInputs_ by one. OpenNextInput clears the flag for the next input.
void ImportJob::Fail(const QString& reason) {
    if (!inputFailed_)
        ++failedInputs_;
    inputFailed_ = true;
    report_({ImportEvent::Kind::Failed, input_, reason});
}
