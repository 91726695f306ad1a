#pragma once

#include "gui/OutcomeText.h"
#include "job/ImportJob.h"

#include <QDialog>
#include <QImage>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The small window of "Add to Pinsola": converts one page per turn of the event loop while it
// shows how far it got, then shows how many templates were added, which inputs failed and why, and
// the last page straightened from a photo.
class ImportWindow : public QDialog {
    Q_OBJECT
public:
    explicit ImportWindow(ImportSettings settings, QWidget* parent = nullptr);

    bool Finished() const { return job_->Finished(); }
    bool AnyFailed() const { return !outcome_.Failures.isEmpty(); }
    QString Text() const;
    // The template of the last page straightened from a photo, as the window shows it; null when
    // none was.
    QImage StraightenedPage() const { return straightened_; }

signals:
    void ImportFinished();

private:
    void Record(const ImportEvent& event);
    void StepLater();
    void Step();
    void ShowOutcome();
    // Moves the window up where it grew past the bottom of its screen.
    void KeepOnScreen();

    Outcome outcome_;
    std::unique_ptr<ImportJob> job_;
    QLabel* heading_;
    QProgressBar* progress_;
    QPlainTextEdit* details_;
    QLabel* page_; // the straightened page
    QPushButton* close_;
    QImage straightened_;
};

// Shows the window until the user closes it; the exit status as on the terminal.
int RunImportWindow(ImportSettings settings);
