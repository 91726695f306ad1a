// What a screen reader hears of the colouring window: colour names, the picture's description;
// and which key does what.

#include "access/ColorNames.h"
#include "access/KeyCommands.h"
#include "access/PictureDescription.h"
#include "palette/DefaultPalette.h"
#include "translations/ProgramTranslations.h"

#include <QTest>

// Lets the commands be a column of the key table.
Q_DECLARE_METATYPE(KeyCommand)

class TestSpokenTexts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other functions. The region texts below depend on it for
    // their Czech plural forms.
    void initTestCase() { InstallSourcePlurals(QStringLiteral("pinsola")); }

    // The names stand in palette order, since the row number is used as the index into the default
    // palette. Moving or inserting a palette colour means moving its name here too.
    void builtInPaletteNames_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("name");
        const char* const names[] = {"bílá",      "žlutá",         "oranžová",      "lososová",
                                     "červená",   "světle zelená", "zelená",        "tmavě zelená",
                                     "olivová",   "azurová",       "světle modrá",  "modrá",
                                     "okrová",    "béžová",        "růžová",        "světle šedá",
                                     "broskvová", "levandulová",   "tmavě červená", "černá"};
        // The bound is the number of names above and has to change with them.
        for (int i = 0; i < 20; ++i)
            QTest::addRow("%d", i) << i << QString::fromUtf8(names[i]);
    }
    void builtInPaletteNames() {
        QFETCH(int, entry);
        QFETCH(QString, name);
        QCOMPARE(ColorName(DefaultPalette()[std::size_t(entry)]), name);
    }

    // A TColor holds red in its lowest byte, then green, then blue. So 0x13458B is red 0x8B, green
    // 0x45 and blue 0x13, a brown, and 0x800000 is a dark blue, not a dark red.
    void namesOfOtherColors_data() {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<QString>("name");
        QTest::newRow("black") << TColor(0) << "černá";
        QTest::newRow("mid grey") << TColor(0x808080) << "šedá";
        QTest::newRow("brown") << TColor(0x13458B) << "hnědá";
        QTest::newRow("navy") << TColor(0x800000) << "tmavě modrá";
        QTest::newRow("purple") << TColor(0x800080) << "fialová";
        // The lower three bytes are 0x0000FF, pure red; the 0x12 above them must not change the
        // name.
        QTest::newRow("the top byte is not painted") << TColor(0x120000FF) << "červená";
    }
    void namesOfOtherColors() {
        QFETCH(TColor, color);
        QFETCH(QString, name);
        QCOMPARE(ColorName(color), name);
    }

    // Czech has one form for 1, another for 2 to 4 and a third for 0 and from 5 up. The 22 shows
    // that the whole number decides, not its last digit, which would give "plochy".
    void regionCounts() {
        QCOMPARE(RegionCountText(0), QString("0 ploch"));
        QCOMPARE(RegionCountText(1), QString("1 plocha"));
        QCOMPARE(RegionCountText(4), QString("4 plochy"));
        QCOMPARE(RegionCountText(5), QString("5 ploch"));
        QCOMPARE(RegionCountText(22), QString("22 ploch"));
    }

    void pictureDescription() {
        QCOMPARE(PictureDescription("domek", 12, std::nullopt), QString("domek, 12 ploch"));
        // The region's number is spoken as given, counted from 1, and its colour is told by name.
        QCOMPARE(PictureDescription("domek", 12, FocusedRegion{3, 0x0000FF}),
                 QString("domek, 12 ploch, vybraná plocha 3 z 12: červená"));
        // An empty name means that no picture is open, so the count is left out instead of being
        // read as "0 ploch".
        QCOMPARE(PictureDescription("", 0, std::nullopt), QString("žádný obrázek"));
    }

    // Keys are stored as int, hence the casts on the enumerators.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<KeyCommand>("command");
        const Qt::KeyboardModifiers none;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << KeyCommand::NextColor;
        // Qt reports Shift+Tab as a key of its own with the Shift modifier still set, so the
        // modifier must not spoil the match.
        QTest::newRow("Shift+Tab as Backtab")
            << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << KeyCommand::PreviousColor;
        // The keypad's Enter has another key code than Return and carries the keypad modifier,
        // which has to be ignored.
        QTest::newRow("Enter on the keypad")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << KeyCommand::Fill;
        // On many keyboards the plus sign is typed with Shift, so Shift is part of typing it and
        // not a different command.
        QTest::newRow("+ with Shift")
            << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ShiftModifier) << KeyCommand::ZoomIn;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << KeyCommand::NextPicture;
        // With Ctrl held the mapping claims neither of these keys, which leaves Ctrl+Z free for
        // the Undo shortcut.
        QTest::newRow("Ctrl+Z belongs to Undo")
            << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier) << KeyCommand::None;
        QTest::newRow("Ctrl+Right does nothing")
            << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier) << KeyCommand::None;
        QTest::newRow("Esc is the window's own") << int(Qt::Key_Escape) << none << KeyCommand::None;
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(KeyCommand, command);
        QCOMPARE(CommandForKey(key, modifiers), command);
    }
};

// Creates a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSpokenTexts)
#include "test_spoken_texts.moc"
