#pragma once

#include "cleaning/MakeTemplate.h"
#include "sources/PageSelection.h"
#include "sources/PageSource.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct ImportSettings {
    QStringList Inputs;
    QString Folder; // where templates go
    TemplateOptions Picture;
    std::optional<PageSelection> Pages; // of documents; all pages when empty
    bool Replace = false;               // --force
    QString SvgRenderProgram;           // draws SVG drawings (FindSvgRenderProgram)
};

// What happened to one input or page, for the user.
struct ImportEvent {
    // Straightened follows Written when the sheet was found in a photo and straightened.
    enum class Kind { Progress, Written, Straightened, Skipped, Warning, Failed };
    Kind What;
    QString Input;       // as given
    QString Text;        // the progress label, the written path, or the reason
    QImage Picture = {}; // the template made of the straightened sheet

    // The line for standard error ("pinsola-import: cat.png: reason"), or the path or progress
    // label alone.
    QString Line() const;
};

// Converts the inputs one page at a time, so that a window can stay responsive between steps.
// Every problem of one input or page becomes a Failed event; the other inputs go on.
class ImportJob {
public:
    ImportJob(ImportSettings settings, std::function<void(const ImportEvent&)> report);

    // Handles the next page; false when there was none left.
    bool Step();
    bool Finished() const;

    int InputCount() const { return int(settings_.Inputs.size()); }
    int InputsStarted() const { return nextInput_; }
    int WrittenCount() const { return written_; }
    int FailedCount() const { return failedInputs_; }
    const QString& Folder() const { return settings_.Folder; }

private:
    void OpenNextInput();
    void ConvertPage(int pageIndex);
    void Fail(const QString& reason);
    QString PageLabel(int pageIndex) const;

    ImportSettings settings_;
    std::function<void(const ImportEvent&)> report_;
    int nextInput_ = 0;
    QString input_;
    std::unique_ptr<PageSource> source_;
    std::vector<int> pagesLeft_;
    bool inputFailed_ = false;
    int written_ = 0;
    int failedInputs_ = 0;
};
