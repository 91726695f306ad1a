/*
 * Checks how ReadSettings turns the text of a settings file into a SettingsState. ReadFrom writes
 * the text to a scratch file, starts from Defaults() and returns the state after reading, which
 * the tests compare as a whole; expected states are mostly Defaults() with a few changes from
 * DefaultsWith. That way a row also fails when an option it does not mention changes. Further
 * tests read the shipped settings file and hold it to the same defaults, so a default changed in
 * one place must be changed in the other.
 */
#include "ScratchFile.h"
#include "linefile/Settings.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// The palette the caller installs before reading the settings.
const std::vector<TColor> BuiltInPalette = {
    16777215, 65535,    4227327, 8421631,  255,      8454016,  65280,    42752,    32896, 16777088,
    16744448, 16711680, 5875406, 10273244, 16744703, 12630464, 12049407, 16750487, 128,   1507329,
};

// The palette has to be in place before reading, because "barva=" lines without a count overwrite
// existing slots and add none.
SettingsState Defaults() {
    SettingsState state;
    state.Palette = BuiltInPalette;
    return state;
}

// Lets a row state just its difference from the defaults. change runs before this returns, so a
// lambda may capture locals of the caller by reference.
SettingsState DefaultsWith(const std::function<void(SettingsState&)>& change) {
    SettingsState state = Defaults();
    change(state);
    return state;
}

} // namespace

// Gives QCOMPARE a readable text, which it frees with delete[], hence qstrdup. It stays outside
// the unnamed namespace because the lookup goes by the argument's type. The colour count is shown
// in full but just the first eight colours, as a palette can hold 1048576; a difference in a later
// colour fails the test without showing in the text.
char* toString(const SettingsState& s) {
    QByteArray text = QByteArray("Esc ") + char('0' + s.ExitOnEsc) + " rows " +
                      char('0' + s.StretchPalette) + " disc " + char('0' + s.StretchCurrentColor) +
                      " clear-close " + char('0' + s.ClearWorkOnClose) + " clear-open " +
                      char('0' + s.ClearWorkOnOpen) + " frame " +
                      QByteArray::number(s.SwatchFrameWidth) + " colours " +
                      QByteArray::number(s.ColorCount()) + " [";
    for (std::size_t i = 0; i < s.Palette.size() && i < 8; ++i)
        text += QByteArray::number(s.Palette[i]) + ' ';
    text += s.Palette.size() > 8 ? "...]" : "]";
    text += QByteArray(" undo ") + char('0' + s.UndoButton) + " steps " +
            QByteArray::number(s.UndoSteps) + " print " + char('0' + s.PrintButton) + " save " +
            char('0' + s.SaveButton) + " as-you-go " + char('0' + s.SaveAsYouGo) + " scan " +
            QByteArray::number(s.ScanStep) + " pictures " + char('0' + s.PictureButton);
    return qstrdup(text.constData());
}

class LineFileSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void workedExample();
    void edgeCases_data();
    void edgeCases();
    void unopenableFileLeavesDefaults_data();
    void unopenableFileLeavesDefaults();
    void shippedFileHoldsEveryDefault();
    void shippedFileListsFamilyKeysCommentedAtDefaults();
    void scanStep_data();
    void scanStep();
    void shippedFileListsScanningCommentedAtDefault();

private:
    SettingsState ReadFrom(const QByteArray& content);

    QTemporaryDir dir;
};

// Each call replaces the file and starts from fresh defaults, so nothing carries over from one row
// or call to the next.
SettingsState LineFileSettingsTest::ReadFrom(const QByteArray& content) {
    const QByteArray path = WriteScratchFile(dir, "nastaveni.ini", content);
    SettingsState state = Defaults();
    ReadSettings(path.toStdString(), state);
    return state;
}

// Five colours meet a count of 4, so the fifth, 128, finds no slot and is dropped. The frame width
// -2 is stored as 2. expected starts from a plain SettingsState, not from Defaults(), because the
// count replaces the built-in palette anyway.
void LineFileSettingsTest::workedExample() {
    const QByteArray content = "; four colours, thick outlines\n"
                               "pocet_barev=4\n"
                               "barva=255\n"
                               "barva=65280\n"
                               "barva=16711680\n"
                               "barva=0\n"
                               "barva=128\n"
                               "roztahni_paletu=0\n"
                               "tloustka_ramecku=-2\n"
                               "konec_na_esc=0\n"
                               "otevripromaz_temp=0\n"
                               "\n";
    SettingsState expected;
    expected.Palette = {255, 65280, 16711680, 0};
    expected.StretchPalette = false;
    expected.SwatchFrameWidth = 2;
    expected.ExitOnEsc = false;
    expected.ClearWorkOnOpen = false;

    QCOMPARE(ReadFrom(content), expected);
}

void LineFileSettingsTest::edgeCases_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<SettingsState>("expected");

    const auto escOff = DefaultsWith([](SettingsState& s) { s.ExitOnEsc = false; });
    const QByteArray width12 = "tloustka_ramecku=12";
    // 1004 fillers and the 19 characters of width12 make 1023, the longest line that is read
    // whole. The value stands at the very end, so losing a single character changes the result.
    const QByteArray pad1023 = QByteArray(1023 - width12.size(), 'x'); // key ends at 1023

    QTest::newRow("empty file") << QByteArray() << Defaults();
    QTest::newRow("comment lines only")
        << QByteArray(";konec_na_esc=0\n;pocet_barev=2\n;barva=0\n") << Defaults();
    // A line is a comment only if ';' is its very first character. After a blank it is data, and
    // the key is found in the middle of the line.
    QTest::newRow("blank before ';'") << QByteArray(" ;konec_na_esc=0\n") << escOff;
    QTest::newRow("tab before ';'") << QByteArray("\t;konec_na_esc=0\n") << escOff;
    QTest::newRow("text before key") << QByteArray("Esc: konec_na_esc=0") << escOff;
    QTest::newRow("blank before '=', capitals")
        << QByteArray("konec_na_esc =0\nKonec_na_esc=0\nKONEC_NA_ESC=0\n") << Defaults();
    // The zero byte is appended as a char, since a QByteArray built from a literal would stop at
    // it. Keys are searched up to the first zero byte, so "konec_na_esc=0" goes unseen, while the
    // next line is read as usual.
    QTest::newRow("zero byte hides rest of line")
        << QByteArray("xx") + '\0' + "konec_na_esc=0\nroztahni_barvu=0\n"
        << DefaultsWith([](SettingsState& s) { s.StretchCurrentColor = false; });

    // A line sets one option at most. "konec_na_esc=" ranks before "barva=", so the 5 is neither
    // stored nor counted, and the 7 on the next line still lands in slot 0.
    QTest::newRow("two keys: earlier in table wins, no slot used")
        << QByteArray("barva=5 konec_na_esc=0\nbarva=7\n") << DefaultsWith([](SettingsState& s) {
               s.ExitOnEsc = false;
               s.Palette[0] = 7;
           });
    // "roztahni_barvu=" ranks higher and wins although it stands second; the other key on the line
    // has no effect.
    QTest::newRow("two keys: table order, not line order")
        << QByteArray("otevripromaz_temp=0 roztahni_barvu=0\n")
        << DefaultsWith([](SettingsState& s) { s.StretchCurrentColor = false; });
    QTest::newRow("key twice on a line")
        << QByteArray("tloustka_ramecku=3 tloustka_ramecku=9")
        << DefaultsWith([](SettingsState& s) { s.SwatchFrameWidth = 3; });
    QTest::newRow("last line wins")
        << QByteArray("tloustka_ramecku=3\ntloustka_ramecku=5\n")
        << DefaultsWith([](SettingsState& s) { s.SwatchFrameWidth = 5; });

    QTest::newRow("konec_na_esc=0") << QByteArray("konec_na_esc=0") << escOff;
    QTest::newRow("roztahni_paletu=0")
        << QByteArray("roztahni_paletu=0")
        << DefaultsWith([](SettingsState& s) { s.StretchPalette = false; });
    QTest::newRow("roztahni_barvu=0")
        << QByteArray("roztahni_barvu=0")
        << DefaultsWith([](SettingsState& s) { s.StretchCurrentColor = false; });
    QTest::newRow("zavripromaz_temp=0")
        << QByteArray("zavripromaz_temp=0")
        << DefaultsWith([](SettingsState& s) { s.ClearWorkOnClose = false; });
    QTest::newRow("otevripromaz_temp=0")
        << QByteArray("otevripromaz_temp=0")
        << DefaultsWith([](SettingsState& s) { s.ClearWorkOnOpen = false; });
    // The first line switches the flag off, so ending at the default proves that 2 switched it on
    // again. Any nonzero number would read as on; 0 reads as off.
    QTest::newRow("flag 2 is on") << QByteArray("konec_na_esc=0\nkonec_na_esc=2\n") << Defaults();
    QTest::newRow("flag -1 is on") << QByteArray("konec_na_esc=0\nkonec_na_esc=-1\n") << Defaults();
    // With no digits the number is 0, so the key is found and the flag goes off instead of keeping
    // its value.
    QTest::newRow("flag without value is off") << QByteArray("konec_na_esc=\n") << escOff;
    QTest::newRow("flag with letters is off") << QByteArray("konec_na_esc=yes\n") << escOff;

    QTest::newRow("negative frame width")
        << QByteArray("tloustka_ramecku=-3")
        << DefaultsWith([](SettingsState& s) { s.SwatchFrameWidth = 3; });
    // -2147483648 has no positive counterpart in 32 bits, so the sign cannot simply be dropped;
    // the width becomes the largest int instead.
    QTest::newRow("frame width -2^31 saturates")
        << QByteArray("tloustka_ramecku=-2147483648")
        << DefaultsWith([](SettingsState& s) { s.SwatchFrameWidth = 2147483647; });

    QByteArray twentyTwoColors;
    for (int value = 1; value <= 22; ++value)
        twentyTwoColors += "barva=" + QByteArray::number(value) + '\n';
    // The built-in palette has 20 slots: colours 1 to 20 fill slots 0 to 19, and 21 and 22 are
    // dropped without enlarging it.
    QTest::newRow("colours without count fill the built-in palette")
        << twentyTwoColors << DefaultsWith([](SettingsState& s) {
               for (std::uint32_t i = 0; i < 20; ++i)
                   s.Palette[i] = i + 1;
           });
    // The first three colours take slots 0 to 2 of the built-in palette. The count then installs
    // six white slots but leaves the slot counter at 3, so 4 and 5 land in slots 3 and 4, and slot
    // 5 stays white.
    QTest::newRow("slot counter not restarted by a count")
        << QByteArray("barva=1\nbarva=2\nbarva=3\npocet_barev=6\nbarva=4\nbarva=5\n")
        << DefaultsWith([](SettingsState& s) { s.Palette = {White, White, White, 4, 5, White}; });
    QTest::newRow("second count discards first palette")
        << QByteArray("pocet_barev=3\nbarva=1\npocet_barev=2\n")
        << DefaultsWith([](SettingsState& s) {
               s.Palette = {White, White};
           });
    QTest::newRow("count 1") << QByteArray("pocet_barev=1")
                             << DefaultsWith([](SettingsState& s) { s.Palette = {White}; });
    // Ties the limit in the code to its number: MaxSettingsColorCount has to be 1048576 for this
    // row to pass.
    QTest::newRow("count at the limit")
        << QByteArray("pocet_barev=1048576")
        << DefaultsWith([](SettingsState& s) { s.Palette.assign(MaxSettingsColorCount, White); });
    // Counts outside 1 to 1048576 leave the palette as it is, which the 9 in slot 0 of the
    // built-in colours shows. 2147483648 falls out of range by wrapping to -2147483648.
    for (const char* count : {"0", "-4", "1048577", "2147483648"}) {
        QTest::addRow("count %s ignored", count)
            << "pocet_barev=" + QByteArray(count) + "\nbarva=9\n"
            << DefaultsWith([](SettingsState& s) { s.Palette[0] = 9; });
    }
    // The 32 bits are kept without masking to 24-bit colour: 16777216 stays 0x1000000, and -2 is
    // stored as 0xFFFFFFFE.
    QTest::newRow("colours stored unchanged")
        << QByteArray("barva=4294967295\nbarva=16777216\nbarva=-2\n")
        << DefaultsWith([](SettingsState& s) {
               s.Palette[0] = 0xFFFFFFFF;
               s.Palette[1] = 0x1000000;
               s.Palette[2] = 0xFFFFFFFE;
           });
    // 4294967296 is 2^32 and leaves 0; 4294967298 is 2^32 + 2 and leaves 2.
    QTest::newRow("values wrap at 2^32")
        << QByteArray("barva=4294967296\ntloustka_ramecku=4294967298\n")
        << DefaultsWith([](SettingsState& s) {
               s.Palette[0] = 0;
               s.SwatchFrameWidth = 2;
           });

    QTest::newRow("CR LF") << QByteArray("konec_na_esc=0\r\nroztahni_barvu=0\r\n")
                           << DefaultsWith([](SettingsState& s) {
                                  s.ExitOnEsc = false;
                                  s.StretchCurrentColor = false;
                              });
    QTest::newRow("CR inside a value is dropped")
        << QByteArray("tloustka_ramecku=1\r2\n")
        << DefaultsWith([](SettingsState& s) { s.SwatchFrameWidth = 12; });
    QTest::newRow("last line without line end")
        << QByteArray("roztahni_paletu=1\nkonec_na_esc=0") << escOff;
    QTest::newRow("Ctrl-Z at line start ends the file")
        << QByteArray("konec_na_esc=0\n\x1Aroztahni_barvu=0\n") << escOff;
    // The width is 5, not 57, and the next line is never reached. The literal is split because the
    // 7 would otherwise join the \x1A escape.
    QTest::newRow("Ctrl-Z inside a line ends the file")
        << QByteArray("tloustka_ramecku=5\x1A") + "7\nkonec_na_esc=0\n"
        << DefaultsWith([](SettingsState& s) { s.SwatchFrameWidth = 5; });

    // The options for families and classrooms follow the same rules, ranked after the others.
    QTest::newRow("tlacitko_zpet=1") << QByteArray("tlacitko_zpet=1")
                                     << DefaultsWith([](SettingsState& s) { s.UndoButton = true; });
    QTest::newRow("tlacitko_tisk=1")
        << QByteArray("tlacitko_tisk=1")
        << DefaultsWith([](SettingsState& s) { s.PrintButton = true; });
    QTest::newRow("tlacitko_ulozit=1 anywhere in a line")
        << QByteArray("Save: tlacitko_ulozit=1 please")
        << DefaultsWith([](SettingsState& s) { s.SaveButton = true; });
    QTest::newRow("ukladat_prubezne=1")
        << QByteArray("ukladat_prubezne=1")
        << DefaultsWith([](SettingsState& s) { s.SaveAsYouGo = true; });
    // These switches are off by default, so each one is switched on first; otherwise a line that
    // had no effect would pass as well.
    QTest::newRow("family switch without value is off")
        << QByteArray("tlacitko_zpet=1\ntlacitko_zpet=\nukladat_prubezne=1\nukladat_prubezne=0\n")
        << Defaults();
    QTest::newRow("family key ranks after the eight")
        << QByteArray("tlacitko_zpet=1 zavripromaz_temp=0\n")
        << DefaultsWith([](SettingsState& s) { s.ClearWorkOnClose = false; });
    QTest::newRow("family keys rank in table order")
        << QByteArray("ukladat_prubezne=1 tlacitko_ulozit=1 pocet_zpet=7\n")
        << DefaultsWith([](SettingsState& s) { s.UndoSteps = 7; });
    QTest::newRow("tlacitko_obrazky=1")
        << QByteArray("tlacitko_obrazky=1")
        << DefaultsWith([](SettingsState& s) { s.PictureButton = true; });
    // "skenovani=" comes before "tlacitko_obrazky=" in the ranking, so the step is set and the
    // picture button stays off.
    QTest::newRow("tlacitko_obrazky= ranks after scanning")
        << QByteArray("tlacitko_obrazky=1 skenovani=900\n")
        << DefaultsWith([](SettingsState& s) { s.ScanStep = 900; });
    for (const char* steps : {"1", "1000"}) {
        QTest::addRow("pocet_zpet=%s", steps)
            << "pocet_zpet=" + QByteArray(steps)
            << DefaultsWith([&](SettingsState& s) { s.UndoSteps = QByteArray(steps).toInt(); });
    }
    // Step counts outside 1 to 1000 are ignored, not moved to the nearest end as the scan step is.
    // The empty value reads as 0 and is ignored too.
    for (const char* steps : {"0", "-5", "1001", ""}) {
        QTest::addRow("pocet_zpet=%s ignored", steps)
            << "pocet_zpet=" + QByteArray(steps) << Defaults();
    }

    QTest::newRow("1023-character line read whole") << pad1023 + width12 + "\nkonec_na_esc=0\n"
                                                    << DefaultsWith([](SettingsState& s) {
                                                           s.SwatchFrameWidth = 12;
                                                           s.ExitOnEsc = false;
                                                       });
    // The CR takes no room in the buffer, so this line is as long as the one in the row above.
    QTest::newRow("1023-character line and CR LF read whole")
        << pad1023 + width12 + "\r\nkonec_na_esc=0\n"
        << DefaultsWith([](SettingsState& s) {
               s.SwatchFrameWidth = 12;
               s.ExitOnEsc = false;
           });
    // The extra "x" pushes the last digit, the 2 of 12, out of the buffer. What fits is still
    // applied, so the width becomes 1, and reading stops before "konec_na_esc=0".
    QTest::newRow("1024-character line cut, then reading ends")
        << "x" + pad1023 + width12 + "\nkonec_na_esc=0\n"
        << DefaultsWith([](SettingsState& s) { s.SwatchFrameWidth = 1; });
    QTest::newRow("1023-character comment") << ";" + QByteArray(1022, 'x') + "\nkonec_na_esc=0\n"
                                            << escOff;
    // Even a comment that is one character too long counts as a failed line, so the key below it
    // is not read.
    QTest::newRow("1024-character comment ends reading")
        << ";" + QByteArray(1023, 'x') + "\nkonec_na_esc=0\n"
        << Defaults();
}

void LineFileSettingsTest::edgeCases() {
    QFETCH(QByteArray, content);
    QFETCH(SettingsState, expected);
    QCOMPARE(ReadFrom(content), expected);
}

void LineFileSettingsTest::unopenableFileLeavesDefaults_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.ini";
    QTest::newRow("folder") << "folder.ini";
}

// "folder.ini" is created for both rows, and mkpath also succeeds when the folder is already
// there. "missing.ini" is never written.
void LineFileSettingsTest::unopenableFileLeavesDefaults() {
    QFETCH(QString, name);
    QVERIFY(QDir(dir.path()).mkpath("folder.ini"));
    SettingsState state = Defaults();
    ReadSettings(QFile::encodeName(dir.filePath(name)).toStdString(), state);
    QCOMPARE(state, Defaults());
}

void LineFileSettingsTest::shippedFileHoldsEveryDefault() {
    // Every option starts away from its default, so a key missing from the file shows.
    SettingsState state;
    // Covers the five flags that are on by default. The family options keep their defaults here,
    // because the shipped file lists them commented out.
    state.ExitOnEsc = state.StretchPalette = state.StretchCurrentColor = false;
    state.ClearWorkOnClose = state.ClearWorkOnOpen = false;
    state.SwatchFrameWidth = 7;
    // Three slots cannot take the 20 built-in colours, so the shipped file passes only if its
    // count comes before the colours that need the larger palette.
    state.Palette = {1, 2, 3};

    ReadSettings(SHIPPED_SETTINGS_FILE, state);
    QCOMPARE(state, Defaults());
}

void LineFileSettingsTest::shippedFileListsFamilyKeysCommentedAtDefaults() {
    QFile shipped(SHIPPED_SETTINGS_FILE);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray uncommented;
    int found = 0;
    for (const QByteArray& line : shipped.readAll().split('\n')) {
        // Matches the ';' as well, so that a family key left active in the shipped file is not
        // counted.
        const bool familyKey = line.startsWith(";tlacitko_") || line.startsWith(";pocet_zpet=") ||
                               line.startsWith(";ukladat_prubezne=");
        found += familyKey;
        // Removes the ';' from the family lines alone, so their values take effect while other
        // comments stay comments.
        uncommented += (familyKey ? line.mid(1) : line) + '\n';
    }
    // Four buttons, the undo steps and saving as you go. Without this count, a line missing from
    // the shipped file would go unnoticed, as its option would simply keep its default.
    QCOMPARE(found, 6);
    QCOMPARE(ReadFrom(uncommented), Defaults());
}

// "skenovani=" ranks last; steps outside its range take the nearest end, and 0 or less is off.
void LineFileSettingsTest::scanStep_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("step");
    QTest::newRow("missing: off") << QByteArray("konec_na_esc=1\n") << 0;
    QTest::newRow("300") << QByteArray("skenovani=300") << 300;
    QTest::newRow("10000") << QByteArray("skenovani=10000") << 10000;
    QTest::newRow("1500 with a remark") << QByteArray("skenovani= 1500 ms\n") << 1500;
    QTest::newRow("below the range: the shortest") << QByteArray("skenovani=50") << 300;
    QTest::newRow("above the range: the longest") << QByteArray("skenovani=99999") << 10000;
    // The 800 comes first so that a 0 that was ignored would show as 800; without it, off could
    // just be the default.
    QTest::newRow("0: off") << QByteArray("skenovani=800\nskenovani=0\n") << 0;
    QTest::newRow("negative: off") << QByteArray("skenovani=800\nskenovani=-800\n") << 0;
    QTest::newRow("no number: off") << QByteArray("skenovani=\n") << 0;
    // A line that also holds "ukladat_prubezne=" sets that option, and the step stays at its
    // default of 0.
    QTest::newRow("ranks after every other key")
        << QByteArray("skenovani=900 ukladat_prubezne=1\n") << 0;
    QTest::newRow("commented out, as shipped") << QByteArray(";skenovani=1000\n") << 0;
}

void LineFileSettingsTest::scanStep() {
    QFETCH(QByteArray, content);
    QFETCH(int, step);
    QCOMPARE(ReadFrom(content).ScanStep, step);
}

void LineFileSettingsTest::shippedFileListsScanningCommentedAtDefault() {
    QFile shipped(SHIPPED_SETTINGS_FILE);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = shipped.readAll().split('\n');
    // The whole line has to match, so a blank or a remark after the 0 would fail here. The
    // comparison below then shows that the line changes nothing once its ';' is removed.
    QVERIFY(lines.contains(";skenovani=0"));
    QCOMPARE(ReadFrom("skenovani=0\n"), Defaults());
}

QTEST_APPLESS_MAIN(LineFileSettingsTest)
#include "test_linefile_settings.moc"
