// What a screen reader finds in the converter's windows, walked in-process through QAccessible:
// every visible control has a name and the right role, the edits are named by their labels, the
// sliders R, G and B, and the swatch is described by its colour's value.

#include "WindowTestSupport.h"
#include "support/AccessibleTree.h"
#include "window/FieldEdit.h"
#include "window/TForm1.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <map>
#include <memory>

namespace {

// Every visible control of both windows, by designer name.
const ExpectedControls& ChromikControls() {
    using R = QAccessible::Role;
    // One table serves both windows, so a walk of either meets only some of the entries. Edits
    // carry the text of the label beside them, as Edit1 does that of Label1. The sliders share R,
    // G and B with the component edits, but those labels are buddies of the edits, so a slider's
    // name has to be set by other means.
    static const ExpectedControls expected{
        {"Form1", {R::Window, "Chromik"}},
        {"Panel1", {R::Graphic, "Colour"}},
        {"Bevel1", {R::Grouping, "for Win32"}},
        {"Bevel2", {R::Grouping, "HTML (for internet)"}},
        {"Label1", {R::StaticText, "RGB - HEX:"}},
        {"Label2", {R::StaticText, "R"}},
        {"Label3", {R::StaticText, "G"}},
        {"Label4", {R::StaticText, "B"}},
        {"Label5", {R::StaticText, "BGR - HEX:"}},
        {"Label6", {R::StaticText, "Index c."}},
        {"Edit1", {R::EditableText, "RGB - HEX:"}},
        {"Edit2", {R::EditableText, "BGR - HEX:"}},
        {"Edit3", {R::EditableText, "Index c."}},
        {"RE", {R::EditableText, "R"}},
        {"GE", {R::EditableText, "G"}},
        {"BE", {R::EditableText, "B"}},
        {"SpeedButton1", {R::Button, {}}},
        {"SpeedButton2", {R::Button, {}}},
        {"SpeedButton3", {R::Button, {}}},
        {"TrackBarR", {R::Slider, "R"}},
        {"TrackBarG", {R::Slider, "G"}},
        {"TrackBarB", {R::Slider, "B"}},
        {"Button1", {R::Button, "Color dialog >>>"}},
        {"AboutBox", {R::Dialog, "About"}},
        {"AboutPanel", {R::Grouping, {}}},
        {"ProgramIcon", {R::Graphic, {}}},
        {"ProductName", {R::StaticText, "Product Name: Chromik"}},
        {"Version", {R::StaticText, "Version: 1.1"}},
        {"Copyright", {R::StaticText, {}}},
        {"Comments", {R::StaticText, {}}},
        {"Contact", {R::StaticText, {}}},
        {"OKButton", {R::Button, "OK"}},
    };
    return expected;
}

// The walk must meet every visible control of the window.
void CheckWindow(QWidget* window) {
    // A failed check returns from this function only, so a caller with more to do has to ask QTest
    // whether the test has failed. The second comparison catches a control that is on screen but
    // that the walk never reached, which need not show up as a problem with a name or role.
    const AccessibleWalk walk = WalkAccessibleTree(window, ChromikControls());
    QVERIFY2(walk.Problems.isEmpty(), qPrintable(walk.Problems.join(", ")));
    QCOMPARE(walk.MetControls, walk.ShownControls);
}

} // namespace

// Each test gets its own window, made active before the test starts and destroyed after it.
class TestConverterAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init() {
        form_ = TForm1::ShowNew();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void everyVisibleControlOfTheWindowIsNamed() { CheckWindow(form_.get()); }

    void everyVisibleControlOfTheAboutBoxIsNamed() {
        // Stays false if the About box never opens, so a menu entry that does nothing fails the
        // test instead of passing unchecked.
        bool checked = false;
        WhenModalOpens([&](QWidget* about) {
            CheckWindow(about);
            // A failure inside CheckWindow does not leave this lambda. The box is therefore
            // accepted either way; left open, it would keep the trigger below from returning.
            checked = !QTest::currentTestFailed();
            static_cast<QDialog*>(about)->accept();
        });
        form_->findChild<QMenu*>("PopupMenu1")->actions().constFirst()->trigger();
        QVERIFY(checked);
    }

    void editsHaveTheirLabelsAsBuddies() {
        const std::pair<const char*, const char*> pairs[] = {
            {"Label1", "Edit1"}, {"Label5", "Edit2"}, {"Label6", "Edit3"},
            {"Label2", "RE"},    {"Label3", "GE"},    {"Label4", "BE"}};
        for (const auto& [labelName, editName] : pairs) {
            auto* label = form_->findChild<QLabel*>(labelName);
            auto* edit = form_->findChild<FieldEdit*>(editName);
            // Checked from both ends: the label points to the edit, and the edit's accessible
            // interface reports that label, and no other, as its label relation.
            QCOMPARE(label->buddy(), edit);
            const auto relations =
                QAccessible::queryAccessibleInterface(edit)->relations(QAccessible::Label);
            QCOMPARE(relations.size(), 1);
            QCOMPARE(relations.first().first->object(), label);
        }
    }

    void swatchIsDescribedByItsValue() {
        QAccessibleInterface* swatch =
            QAccessible::queryAccessibleInterface(form_->findChild<QWidget*>("Panel1"));
        // An exact CSS colour is given by its name alone. The value typed below is one step of
        // blue away from steelblue, #4682B4, so the description says "nearest:" instead. The same
        // interface is asked both times and has to give the new text after the change.
        QCOMPARE(swatch->text(QAccessible::Description), "#000000, black");
        auto* edit = form_->findChild<FieldEdit*>("Edit1");
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, "4682b5");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(swatch->text(QAccessible::Description), "#4682B5, nearest: steelblue");
    }

private:
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(TestConverterAccessibility)

#include "test_converter_accessibility.moc"
