/*
 * Supplies settings files as bytes in memory, for tests that run one check over each of them, and
 * turns a state into text for failure messages. The list starts with the shipped file, read from
 * disk on each call, and goes on with short texts that strain the handling of keys, counts, line
 * ends, Ctrl-Z and line length. A changed entry changes the data rows of the tests that loop over
 * the list.
 */
#include "SettingsFiles.h"

#include <QFile>

QByteArray ShippedSettingsFile() {
    QFile file(QStringLiteral(SHIPPED_SETTINGS_FILE));
    // A file that cannot be opened gives empty bytes, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<NamedSettingsFile> TrickySettingsFiles() {
    const QByteArray shipped = ShippedSettingsFile();
    QByteArray crlf = shipped;
    crlf.replace("\n", "\r\n");
    // Keys at the very end of lines of 1023 characters: one more digit would cut them.
    const auto full = [](const QByteArray& key) {
        // For example, tloustka_ramecku=9 has 18 characters, so 1005 '#' go before it.
        return QByteArray(1023 - key.size(), '#') + key;
    };
    // Where a digit follows Ctrl-Z the text is joined from two literals, because "\x1a7" would be
    // read as one longer hex escape.
    return {
        {"shipped", shipped},
        {"shipped, CR LF", crlf},
        {"empty", {}},
        {"comments only, no line end", "; nothing\n;konec_na_esc=0"},
        {"two palettes", "pocet_barev=4\nbarva=255\nbarva=65280\nbarva=1\nbarva=2\n"
                         "pocet_barev=3\nbarva=7\nbarva=8\nbarva=9\nkonec_na_esc=0\n"},
        {"colours before the count", "barva=1\nbarva=2\npocet_barev=6\nbarva=3\n"},
        {"colours without a count", "barva=255\nbarva=65280\n"},
        {"a key twice", "tloustka_ramecku=3\nkonec_na_esc=0 konec_na_esc=1\ntloustka_ramecku=4\n"
                        "pocet_zpet=5\npocet_zpet=0\n"},
        {"several keys on a line", "barva=5 konec_na_esc=0\notevripromaz_temp=0 roztahni_barvu=0\n"
                                   "skenovani=900 tlacitko_obrazky=1\n"},
        {"CR LF and a Ctrl-Z byte", "konec_na_esc=0\r\npocet_barev=2\r\nbarva=255\r\n\x1a"
                                    "konec_na_esc=1\r\ntlacitko_zpet=1\r\n"},
        {"Ctrl-Z inside a line", QByteArray("tloustka_ramecku=5\x1a") + "7\nkonec_na_esc=0\n"},
        {"lines of 1023 characters", full("tloustka_ramecku=9") + "\n" + full("pocet_zpet=99") +
                                         "\r\n" + full("pocet_barev=2") + "\n" + full("barva=255") +
                                         "\n" + full("skenovani=300")},
        {"a line too long ends the reading",
         "konec_na_esc=0\n" + QByteArray(1500, 'x') + "\ntlacitko_zpet=1\npocet_barev=2\n"},
        {"a stray CR inside a value", "tloustka_ramecku=1\r2\npocet_barev=2\nbarva=2\r55\n"},
    };
}

// QCOMPARE finds this overload through the type of its argument and frees the result with
// delete[], which is why the text is copied with qstrdup.
char* toString(const SettingsState& s) {
    QByteArray text =
        "Esc " + QByteArray::number(s.ExitOnEsc) + " rows " + QByteArray::number(s.StretchPalette) +
        " disc " + QByteArray::number(s.StretchCurrentColor) + " frame " +
        QByteArray::number(s.SwatchFrameWidth) + " clear " +
        QByteArray::number(s.ClearWorkOnClose) + QByteArray::number(s.ClearWorkOnOpen) + " undo " +
        QByteArray::number(s.UndoButton) + "/" + QByteArray::number(s.UndoSteps) + " print " +
        QByteArray::number(s.PrintButton) + " save " + QByteArray::number(s.SaveButton) +
        QByteArray::number(s.SaveAsYouGo) + " scan " + QByteArray::number(s.ScanStep) +
        " pictures " + QByteArray::number(s.PictureButton) + " colours " +
        QByteArray::number(s.ColorCount()) + " [";
    // Long palettes are shortened to the first six colours and the last: 20 colours print as six
    // numbers, then "..." and the twentieth.
    for (std::size_t i = 0; i < s.Palette.size() && i < 6; ++i)
        text += QByteArray::number(s.Palette[i]) + ' ';
    if (s.Palette.size() > 6)
        text += "... " + QByteArray::number(s.Palette.back());
    return qstrdup((text + "]").constData());
}
