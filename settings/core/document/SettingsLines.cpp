/*
 * Runs the line reader over bytes in memory and records where each line it reads lies in them. The
 * reader hands out text without carriage returns, so offsets in that text and in the bytes differ,
 * and two helpers convert between them.
 */
#include "document/SettingsLines.h"

#include "linefile/LineFile.h"
#include "palette/DefaultPalette.h"

#include <stdexcept>

namespace {

constexpr char CarriageReturn = '\r';
// The byte that ends a file read in text mode.
constexpr char TextEndMarker = 26;

// The bytes opened as Pinsola opens its settings file.
struct BytesReader {
    // Reader keeps a pointer to this array, so the struct must not be copied.
    char Buffer[SettingsLineCapacity];
    LineReader Reader;

    explicit BytesReader(const QByteArray& bytes) {
        Reader.Buffer = Buffer;
        Reader.BufferSize = SettingsLineCapacity;
        if (!OpenLineBytes(Reader, bytes.constData(), std::size_t(bytes.size())))
            throw std::runtime_error("Out of memory");
    }
    ~BytesReader() { CloseLineFile(Reader); }
    BytesReader(const BytesReader&) = delete;
    BytesReader& operator=(const BytesReader&) = delete;
};

} // namespace

QList<SettingsLine> ReadSettingsFileLines(const QByteArray& bytes) {
    BytesReader opened(bytes);
    LineReader& reader = opened.Reader;
    QList<SettingsLine> lines;
    qsizetype start = 0;
    ReadSettingsLines(reader, [&](const char* text, bool whole) {
        // The stream position after a line is the only sign of how many bytes it took up.
        const qsizetype consumed = std::ftell(reader.Stream);
        SettingsLine line;
        line.Start = start;
        line.Whole = whole;
        line.Key = KeyOfLine(text);
        if (!whole) {
            line.ContentEnd = line.End = consumed;
        } else if (!reader.EndOfFile) {
            line.End = consumed;
            // For "a=1\r\n" at the start, consumed is 5, so End is 5 and ContentEnd drops from 4
            // to 3.
            line.ContentEnd = consumed - 1;
            while (line.ContentEnd > start && bytes[line.ContentEnd - 1] == CarriageReturn)
                --line.ContentEnd;
        } else {
            line.End = consumed;
            // The end marker may have been consumed with the line; stepping back leaves it outside
            // the line.
            if (line.End > start && bytes[line.End - 1] == TextEndMarker)
                --line.End;
            line.ContentEnd = line.End;
        }
        start = line.End;
        lines.append(line);
    });
    return lines;
}

qsizetype ByteOffset(const QByteArray& bytes, const SettingsLine& line, qsizetype offset) {
    qsizetype at = line.Start;
    for (qsizetype seen = 0; at < line.ContentEnd; ++at) {
        // Skipped before the offset is compared, so the result lands on the character itself:
        // offset 1 in "a\r=1" gives byte 2.
        if (bytes[at] == CarriageReturn)
            continue;
        if (seen == offset)
            break;
        ++seen;
    }
    return at;
}

qsizetype ReadLength(const QByteArray& bytes, qsizetype from, qsizetype to) {
    qsizetype length = 0;
    for (qsizetype at = from; at < to; ++at)
        length += bytes[at] != CarriageReturn;
    return length;
}

SettingsState DefaultSettings() {
    SettingsState state;
    state.Palette = DefaultPalette();
    return state;
}

SettingsState EffectiveSettings(const QByteArray& bytes) {
    SettingsState state = DefaultSettings();
    BytesReader opened(bytes);
    ApplySettings(opened.Reader, state);
    return state;
}
