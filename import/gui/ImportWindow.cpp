/*
 * Runs an import from the event loop of a dialog. The constructor builds the widgets and the job
 * and queues the first Step; each Step lets the job do one piece of work and queues the next. The
 * job reports through Record, which gathers the results in outcome_ and straightened_. When the
 * job has no more to do, or throws, ShowOutcome puts those results into the same widgets and
 * enables the Close button.
 */
#include "gui/ImportWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// The most room the straightened page takes in the window.
const QSize PageShown(360, 360);

} // namespace

ImportWindow::ImportWindow(ImportSettings settings, QWidget* parent)
    : QDialog(parent), heading_(new QLabel(tr("Adding pictures to Pinsola…"), this)),
      progress_(new QProgressBar(this)), details_(new QPlainTextEdit(this)),
      page_(new QLabel(this)) {
    setWindowTitle(tr("Add to Pinsola"));
    // The folder and the number of inputs are read before settings is moved into the job;
    // afterwards they may be gone.
    outcome_.Folder = settings.Folder;
    const int inputs = int(settings.Inputs.size());
    job_ = std::make_unique<ImportJob>(std::move(settings),
                                       [this](const ImportEvent& event) { Record(event); });
    progress_->setRange(0, inputs);
    details_->setReadOnly(true);
    details_->hide();
    page_->setObjectName(QStringLiteral("straightenedPage"));
    page_->setAlignment(Qt::AlignCenter);
    //: The picture of a page that was photographed on a table and straightened.
    page_->setAccessibleName(tr("The straightened page"));
    page_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close_ = buttons->button(QDialogButtonBox::Close);
    close_->setEnabled(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(progress_);
    layout->addWidget(details_);
    layout->addWidget(page_);
    layout->addWidget(buttons);
    resize(480, 120);
    StepLater();
}

QString ImportWindow::Text() const {
    // isVisible() is also false while the window itself is hidden, and then the heading alone is
    // returned.
    return details_->isVisible() ? heading_->text() + QLatin1Char('\n') + details_->toPlainText()
                                 : heading_->text();
}

void ImportWindow::Record(const ImportEvent& event) {
    const QString line = QStringLiteral("%1: %2").arg(event.Input, event.Text);
    switch (event.What) {
    case ImportEvent::Kind::Progress:
        heading_->setText(tr("Adding %1").arg(event.Text));
        // The input under way does not count as done: with three started the bar shows 2. job_ is
        // still null if an event arrives while the job is being constructed.
        progress_->setValue(job_ ? job_->InputsStarted() - 1 : 0);
        break;
    case ImportEvent::Kind::Written:
        ++outcome_.Added;
        break;
    case ImportEvent::Kind::Failed:
        outcome_.Failures << line;
        break;
    case ImportEvent::Kind::Straightened:
        // Each straightened page replaces the one before, so the last one remains for ShowOutcome.
        straightened_ = event.Picture;
        outcome_.Notes << line;
        break;
    case ImportEvent::Kind::Skipped:
    case ImportEvent::Kind::Warning:
        outcome_.Notes << line;
        break;
    }
}

void ImportWindow::StepLater() {
    // A zero timer fires once control is back in the event loop, so the window can be shown and
    // repainted between steps. A direct call would run the first step inside the constructor.
    QTimer::singleShot(0, this, &ImportWindow::Step);
}

void ImportWindow::Step() {
    try {
        if (job_->Step()) {
            StepLater();
            return;
        }
    } catch (const std::exception& error) {
        // An exception ends the import, as no further step is queued. Its text joins the failures,
        // so AnyFailed() turns true and the exit status becomes 1.
        outcome_.Failures << QString::fromLocal8Bit(error.what());
    }
    ShowOutcome();
}

void ImportWindow::ShowOutcome() {
    const QString text = OutcomeText(outcome_);
    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    // Without a line break firstBreak is -1, and left(-1) returns the whole text.
    heading_->setText(text.left(firstBreak));
    progress_->hide();
    if (firstBreak >= 0) {
        details_->setPlainText(text.mid(firstBreak + 1).trimmed());
        details_->show();
        resize(560, 320);
    }
    // The last page straightened from a photo, so that the user sees what became of it; the
    // notes above it take a few lines.
    if (!straightened_.isNull()) {
        page_->setPixmap(QPixmap::fromImage(
            straightened_.scaled(PageShown, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        page_->show();
        // Seven lines at most, the rest by scrolling, which leaves room for the page below.
        details_->setMaximumHeight(details_->fontMetrics().lineSpacing() * 7);
        resize(560, 200 + PageShown.height());
        KeepOnScreen();
    }
    close_->setEnabled(true);
    close_->setFocus();
    emit ImportFinished();
}

void ImportWindow::KeepOnScreen() {
    if (!screen())
        return;
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    // Moves up by the overhang but not above the top of the screen: a frame ending at 1100 where
    // the room ends at 1040 goes up by 60.
    if (frame.bottom() > room.bottom())
        move(x(), std::max(room.top(), y() - (frame.bottom() - room.bottom())));
}

int RunImportWindow(ImportSettings settings) {
    ImportWindow window(std::move(settings));
    window.show();
    QApplication::exec();
    return window.AnyFailed() ? 1 : 0;
}
