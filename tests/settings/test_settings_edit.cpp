/*
 * Tests how EditSettings turns the bytes of a settings file and a wanted state into new bytes. The
 * tests start from the state the bytes already mean, and the data rows carry a function that
 * alters it, so one test body serves many edits. Some results are saved and read back through the
 * storage code, others are compared byte for byte, and changes that cannot be written must throw.
 * The bytes around an edit matter as much as the value: remarks, line ends and text that is not
 * read have to stay.
 */
#include "SettingsFiles.h"
#include "document/EditSettings.h"
#include "document/SettingsLines.h"
#include "storage/SettingsStorage.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

using Change = std::function<void(SettingsState&)>;

// Every option away from its default, at the low ends of Pinsola's ranges.
void LowEdges(SettingsState& s) {
    s.ExitOnEsc = s.StretchPalette = s.StretchCurrentColor = false;
    s.ClearWorkOnClose = s.ClearWorkOnOpen = false;
    s.UndoButton = s.PrintButton = s.SaveButton = s.SaveAsYouGo = s.PictureButton = true;
    s.SwatchFrameWidth = 0;
    s.UndoSteps = MinUndoSteps;
    s.ScanStep = MinScanStep;
    s.Palette = {Black};
}

// The high ends, and a palette of the most colours, the first two of them set.
void HighEdges(SettingsState& s) {
    s.ExitOnEsc = s.StretchPalette = s.StretchCurrentColor = true;
    s.ClearWorkOnClose = s.ClearWorkOnOpen = true;
    s.UndoButton = s.PrintButton = s.SaveButton = s.SaveAsYouGo = s.PictureButton = false;
    s.SwatchFrameWidth = 110;
    s.UndoSteps = MaxUndoSteps;
    s.ScanStep = MaxScanStep;
    // White entries at the end need no lines of their own, so this also tries a large count with
    // few colours behind it.
    s.Palette.assign(std::size_t(MaxSettingsColorCount), White);
    s.Palette[0] = 0x123456;
    s.Palette[1] = 0xFFFFFFFF;
}

// A palette of at least the built-in colours, one taken out, one moved and one added, scanning
// off.
void PaletteReworked(SettingsState& s) {
    // The steps below use fixed positions up to 10, which a short palette would not have. From 20
    // colours the erase leaves 19, the insert makes 20 and the last push 21.
    if (s.Palette.size() < 20)
        s.Palette.resize(20, 0x00FF00);
    s.Palette.erase(s.Palette.begin() + 3);
    std::swap(s.Palette[5], s.Palette[6]);
    s.Palette.insert(s.Palette.begin() + 10, 0x0000FF);
    s.Palette.push_back(0xABCDEF);
    s.ScanStep = 0;
    s.UndoSteps = 20;
}

// The lines Pinsola finds no key on, as it reads them, in order: comments, blank and unknown
// lines.
QList<QByteArray> KeylessLines(const QByteArray& bytes) {
    // Order and repeats are kept, so a comment that is lost, moved or doubled shows up when two
    // lists are compared. Carriage returns are taken out, so they make no difference.
    QList<QByteArray> found;
    for (const SettingsLine& line : ReadSettingsFileLines(bytes))
        if (!line.Key)
            found.append(bytes.mid(line.Start, line.ContentEnd - line.Start).replace('\r', ""));
    // Taking away a last line without a line end leaves the one before it ending the file.
    while (!found.isEmpty() && found.back().isEmpty())
        found.removeLast();
    return found;
}

// What Pinsola never reads: the bytes after the last line it reads.
QByteArray Unread(const QByteArray& bytes) {
    // Needs at least one line from the reader even for empty bytes, as back() is called on the
    // result and the list of files has an empty one.
    return bytes.mid(ReadSettingsFileLines(bytes).back().End);
}

} // namespace

// Lets Qt Test store the function in a data column and fetch it again.
Q_DECLARE_METATYPE(Change)

class TestSettingsEdit : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Every control set to an edge, saved, and read back by Pinsola's own reader from the file.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Change>("change");
        // Each change is crossed with each file, so 14 files and 3 changes make 42 rows, named
        // like "empty: low edges".
        const std::pair<const char*, Change> changes[] = {{"low edges", LowEdges},
                                                          {"high edges", HighEdges},
                                                          {"palette reworked", PaletteReworked}};
        for (const NamedSettingsFile& file : TrickySettingsFiles())
            for (const auto& [name, change] : changes)
                QTest::addRow("%s: %s", file.Name, name) << file.Bytes << change;
    }
    void roundTrip() {
        QFETCH(QByteArray, bytes);
        QFETCH(Change, change);
        // Starting from the file's own meaning leaves the options that the change does not touch
        // at what the file says, and the comparison then covers those too.
        SettingsState wanted = EffectiveSettings(bytes);
        change(wanted);

        const QString path = dir_.filePath("nastaveni.ini");
        SaveSettingsFile(path, EditSettings(bytes, wanted));
        // Reading starts from the defaults and not from wanted, so an edit missing from the file
        // cannot pass by finding the right value already in place.
        SettingsState read = DefaultSettings();
        ReadSettings(QFile::encodeName(path).toStdString(), read);
        QCOMPARE(read, wanted);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QCOMPARE(KeylessLines(saved), KeylessLines(bytes));
        // If the whole file was read, the unread part is empty and this holds for any content.
        QVERIFY(saved.endsWith(Unread(bytes)));
    }

    void unchangedValuesLeaveTheBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        for (const NamedSettingsFile& file : TrickySettingsFiles())
            QTest::newRow(file.Name) << file.Bytes;
    }
    void unchangedValuesLeaveTheBytes() {
        QFETCH(QByteArray, bytes);
        // Odd but valid input must not be tidied up on the way: repeated keys, mixed line ends and
        // colours without a count all have to come back byte for byte.
        QCOMPARE(EditSettings(bytes, EffectiveSettings(bytes)), bytes);
    }

    // Only the lines of the changed keys change, and new keys go where a person would look.
    void exactEdits_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QByteArray>("expected");
        const Change escOff = [](SettingsState& s) { s.ExitOnEsc = false; };
        QTest::newRow("value replaced, remark kept")
            << QByteArray("; Esc\nkonec_na_esc= 1 ; yes\r\nroztahni_paletu=1\n") << escOff
            << QByteArray("; Esc\nkonec_na_esc= 0 ; yes\r\nroztahni_paletu=1\n");
        // The later line is the one that counts, so that is where the new value has to go.
        QTest::newRow("the last line of the key")
            << QByteArray("konec_na_esc=0\nkonec_na_esc=1\n") << escOff
            << QByteArray("konec_na_esc=0\nkonec_na_esc=0\n");
        QTest::newRow("the key that counts on its line")
            << QByteArray("barva=5 konec_na_esc=1\n") << escOff
            << QByteArray("barva=5 konec_na_esc=0\n");
        // The old last line gains a line end to separate it from the new key, and the new last
        // line has none, as before.
        QTest::newRow("added at the end, without a line end as the file")
            << QByteArray("roztahni_paletu=1") << escOff
            << QByteArray("roztahni_paletu=1\nkonec_na_esc=0");
        QTest::newRow("added with the file's CR LF before the last, empty line")
            << QByteArray("roztahni_paletu=1\r\n") << escOff
            << QByteArray("roztahni_paletu=1\r\nkonec_na_esc=0\r\n");
        // A key after Ctrl-Z is not read, so the new line must go in front of it, and the old text
        // behind it stays.
        QTest::newRow("added before the Ctrl-Z, what follows kept")
            << QByteArray("a\n\x1akonec_na_esc=1\n") << escOff
            << QByteArray("a\nkonec_na_esc=0\n\x1akonec_na_esc=1\n");
        // Both edits fall at the same place, just before the Ctrl-Z, so their order matters: the
        // value 1 must come first and the new line second.
        QTest::newRow("a value given and a key added after the same last line")
            << QByteArray("roztahni_barvu=\x1a;") << Change([](SettingsState& s) {
                   s.StretchPalette = false;
                   s.StretchCurrentColor = true;
               })
            << QByteArray("roztahni_barvu=1\nroztahni_paletu=0\x1a;");
        QTest::newRow("added after its commented-out default")
            << QByteArray(";tlacitko_zpet=0\r\n; print\r\n")
            << Change([](SettingsState& s) { s.UndoButton = true; })
            << QByteArray(";tlacitko_zpet=0\r\ntlacitko_zpet=1\r\n; print\r\n");
        // The line has 1005 + 18 = 1023 characters. Writing 12 for 0 would make it 1024, so the
        // padding goes and the key stays.
        QTest::newRow("a line of 1023 characters that would grow becomes the key alone")
            << QByteArray(1005, '#') + "tloustka_ramecku=0\nkonec_na_esc=1\n"
            << Change([](SettingsState& s) { s.SwatchFrameWidth = 12; })
            << QByteArray("tloustka_ramecku=12\nkonec_na_esc=1\n");
        QTest::newRow("a colour changed loses its stale remark")
            << QByteArray("pocet_barev=2\nbarva=255  ; red\nbarva=0 ; black\n")
            << Change([](SettingsState& s) { s.Palette[0] = 65280; })
            << QByteArray("pocet_barev=2\nbarva=65280\nbarva=0 ; black\n");
        QTest::newRow("a colour taken out takes its line")
            << QByteArray("pocet_barev=3\nbarva=1 ; a\nbarva=2 ; b\nbarva=3 ; c\n")
            << Change([](SettingsState& s) { s.Palette.erase(s.Palette.begin() + 1); })
            << QByteArray("pocet_barev=2\nbarva=1 ; a\nbarva=3 ; c\n");
        QTest::newRow("a colour added in the middle")
            << QByteArray("pocet_barev=2\nbarva=1\nbarva=3\n")
            << Change([](SettingsState& s) { s.Palette.insert(s.Palette.begin() + 1, 2); })
            << QByteArray("pocet_barev=3\nbarva=1\nbarva=2\nbarva=3\n");
        // The file names one colour for a count of 2, and the missing second one is taken as
        // white. Growing to six whites therefore changes only the count.
        QTest::newRow("white entries at the end need no lines")
            << QByteArray("pocet_barev=2\nbarva=1\n")
            << Change([](SettingsState& s) { s.Palette.resize(6, White); })
            << QByteArray("pocet_barev=6\nbarva=1\n");
        // The file gives only the colour 1. The second, 65535, comes from the palette in effect
        // without a count, and gets a line once the count is written.
        QTest::newRow("a count put before colours that had none")
            << QByteArray("x\nbarva=1\n") << Change([](SettingsState& s) { s.Palette.resize(2); })
            << QByteArray("x\npocet_barev=2\nbarva=1\nbarva=65535\n");
        QTest::newRow("colours before the count go")
            << QByteArray("barva=1\npocet_barev=2\nbarva=5\n") << Change([](SettingsState& s) {
                   s.Palette = {4, 5};
               })
            << QByteArray("pocet_barev=2\nbarva=4\nbarva=5\n");
    }
    void exactEdits() {
        QFETCH(QByteArray, bytes);
        QFETCH(Change, change);
        QFETCH(QByteArray, expected);
        SettingsState wanted = EffectiveSettings(bytes);
        change(wanted);
        QCOMPARE(EditSettings(bytes, wanted), expected);
    }

    // What Pinsola would not read as set is refused, never written half right.
    void refusedChanges_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Change>("change");
        QTest::newRow("undo steps Pinsola ignores")
            << QByteArray() << Change([](SettingsState& s) { s.UndoSteps = 0; });
        QTest::newRow("no colour")
            << QByteArray() << Change([](SettingsState& s) { s.Palette.clear(); });
        // The text before the value takes 1000 + 17 characters, which leaves room for 6 of the
        // 1023. The seven digits of 1234567 would be read as 123456.
        QTest::newRow("a value the 1023-character limit would cut")
            << QByteArray(1000, 'x') + "tloustka_ramecku=5" + QByteArray(100, 'y')
            << Change([](SettingsState& s) { s.SwatchFrameWidth = 1234567; });
    }
    void refusedChanges() {
        QFETCH(QByteArray, bytes);
        QFETCH(Change, change);
        SettingsState wanted = EffectiveSettings(bytes);
        change(wanted);
        // Only EditSettings runs inside the check, so an exception from preparing the wanted state
        // would not count as a refusal.
        QVERIFY_THROWS_EXCEPTION(SettingsEditError, EditSettings(bytes, wanted));
    }
};

QTEST_APPLESS_MAIN(TestSettingsEdit)
#include "test_settings_edit.moc"
