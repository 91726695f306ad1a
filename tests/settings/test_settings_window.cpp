// pinsola-settings driven as a person would: by the keyboard alone, finding each control by the
// name a screen reader hears, and reading the saved file back with Pinsola's own reader.

#include "SettingsFiles.h"
#include "document/SettingsLines.h"
#include "palette/DefaultPalette.h"
#include "window/SettingsWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The control with the keyboard focus; focus comes back to the window a moment after a dialog.
QWidget* Focus() {
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000))
        return nullptr;
    return QApplication::focusWidget();
}

// Tabs from control to control until the one of that name has the focus, as a person
// listening to a screen reader does.
bool TabTo(QWidget* window, const QString& name) {
    for (int presses = 0; presses < 80; ++presses) {
        QWidget* focus = Focus();
        if (focus && AccessibleName(focus) == name)
            return true;
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
    }
    return false;
}

void TypeNumber(int value) {
    QWidget* focus = Focus();
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, QString::number(value));
    QTest::keyClick(focus, Qt::Key_Tab);
}

// Answers the colour dialog that the next key opens with color.
void AnswerColorDialog(QColor color) {
    QTimer::singleShot(0, [color] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setCurrentColor(color);
        dialog->accept();
    });
}

// Every control a person can reach has a name to be heard by, in both tabs.
QStringList UnnamedControls(QWidget* window) {
    QStringList unnamed;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->focusPolicy() != Qt::NoFocus && AccessibleName(widget).isEmpty() &&
            !widget->objectName().startsWith(QLatin1String("qt_")))
            unnamed << widget->metaObject()->className() +
                           (QLatin1Char(' ') + widget->objectName());
    return unnamed;
}

} // namespace

class TestSettingsWindow : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString file_;
    std::unique_ptr<SettingsWindow> window_;

    SettingsState ReadBack() const {
        SettingsState state = DefaultSettings();
        ReadSettings(QFile::encodeName(file_).toStdString(), state);
        return state;
    }

private slots:
    void init() {
        file_ = dir_.filePath("nastaveni.ini");
        QFile::remove(file_);
        QFile file(file_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ShippedSettingsFile().replace("\n", "\r\n"));
        file.close();
        window_ = std::make_unique<SettingsWindow>(
            std::make_unique<SettingsSession>(SettingsTarget{file_, {}}), QSize(1920, 1080));
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void everyOptionSetByKeysIsWhatPinsolaReads() {
        QWidget* w = window_.get();
        QVERIFY(TabTo(w, "Stretch the rows"));
        QTest::keyClick(Focus(), Qt::Key_Space);
        QVERIFY(TabTo(w, "Swatch outline width:"));
        TypeNumber(7);
        QVERIFY(TabTo(w, "Number of colours:"));
        TypeNumber(4);
        QVERIFY(TabTo(w, "Palette colours"));
        QTest::keyClick(Focus(), Qt::Key_Right);
        QTest::keyClick(Focus(), Qt::Key_Left, Qt::ControlModifier);
        AnswerColorDialog(QColor(0, 0, 255));
        QTest::keyClick(Focus(), Qt::Key_Return);
        // Without a window manager nothing gives the window back its focus after the dialog.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));

        QTest::keyClick(Focus(), Qt::Key_Tab, Qt::ControlModifier);
        for (const char* name : {"Esc ends Pinsola", "Undo button", "Pictures button",
                                 "One-switch scanning", "Save after every fill"}) {
            QVERIFY2(TabTo(w, name), name);
            QTest::keyClick(Focus(), Qt::Key_Space);
        }
        QVERIFY(TabTo(w, "Fills Undo can take back:"));
        TypeNumber(1000);
        QVERIFY(TabTo(w, "Scanning step in milliseconds:"));
        TypeNumber(300);
        QVERIFY(window_->isWindowModified());
        QTest::keyClick(Focus(), Qt::Key_S, Qt::ControlModifier);

        SettingsState expected;
        const std::vector<TColor> builtIn = DefaultPalette();
        expected.Palette = {0xFF0000, builtIn[0], builtIn[2], builtIn[3]};
        expected.StretchPalette = false;
        expected.SwatchFrameWidth = 7;
        expected.ExitOnEsc = false;
        expected.UndoButton = true;
        expected.UndoSteps = 1000;
        expected.PictureButton = true;
        expected.SaveAsYouGo = true;
        expected.ScanStep = 300;
        QCOMPARE(ReadBack(), expected);
        QVERIFY(!window_->isWindowModified());
        const auto* status = window_->findChild<QLabel*>("StatusLabel");
        QVERIFY(status->text().contains("next time Pinsola starts"));
    }

    void unchangedSaveLeavesTheFileAsItWas() {
        QFile file(file_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        const QDateTime modified = QFileInfo(file_).lastModified();
        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
        file.seek(0);
        QCOMPARE(file.readAll(), before);
        QCOMPARE(QFileInfo(file_).lastModified(), modified);
    }

    void everyReachableControlIsNamed() {
        const QStringList unnamed = UnnamedControls(window_.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }

    // It fits a 1024 x 768 screen with room for the window's frame.
    void fitsTheSmallestScreen() {
        const QSize least = window_->minimumSizeHint();
        QVERIFY2(least.width() <= 1000 && least.height() <= 720,
                 qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "test_settings_window.moc"
