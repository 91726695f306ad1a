#pragma once

#include "gui/OutcomeText.h"
#include "job/ImportJob.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The small window of "Add to Pinsola": converts one page per turn of the event loop while it
// shows how far it got, then shows how many templates were added and which inputs failed and why.
class ImportWindow : public QDialog {
    Q_OBJECT
public:
    explicit ImportWindow(ImportSettings settings, QWidget* parent = nullptr);

    bool Finished() const { return job_->Finished(); }
    bool AnyFailed() const { return !outcome_.Failures.isEmpty(); }
    QString Text() const;

signals:
    void ImportFinished();

private:
    void Record(const ImportEvent& event);
    void StepLater();
    void Step();
    void ShowOutcome();

    Outcome outcome_;
    std::unique_ptr<ImportJob> job_;
    QLabel* heading_;
    QProgressBar* progress_;
    QPlainTextEdit* details_;
    QPushButton* close_;
};

// Shows the window until the user closes it; the exit status as on the terminal.
int RunImportWindow(ImportSettings settings);
