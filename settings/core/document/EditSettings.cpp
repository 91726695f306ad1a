#include "document/EditSettings.h"

#include "document/OptionValues.h"
#include "document/SettingsLines.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>

namespace {

constexpr qsizetype LongestLine = SettingsLineCapacity - 1;

QByteArray Line(SettingsKey key, std::int64_t value) {
    return SettingsKeyText(key) + QByteArray::number(value);
}

// Colours are stored as their 32 bits; the reader's wrap-around reads any of them back.
QByteArray ColorLine(TColor color) {
    return Line(SettingsKey::Color, std::int64_t(color));
}

// Where an edit goes relative to its line: the edits are made line by line, in this order.
enum class Place { Before, Within, After };

// One change to the bytes: from..to replaced by text, or text inserted where from equals to.
struct Edit {
    qsizetype Line;
    Place Where;
    qsizetype From;
    qsizetype To;
    QByteArray Text;
};

class Editor {
public:
    explicit Editor(const QByteArray& bytes)
        : bytes_(bytes), lines_(ReadSettingsFileLines(bytes)) {}

    void SetOption(SettingsKey key, std::int32_t value);
    void SetPalette(const std::vector<TColor>& palette);
    QByteArray Result() const;

private:
    // The index of the last line whose counting key is key, or -1.
    qsizetype LastLineOf(SettingsKey key) const;
    QList<qsizetype> LinesOf(SettingsKey key) const;
    // Gives the key on line index the value; a trailing remark goes too when dropRemark.
    void SetValue(qsizetype index, std::int64_t value, bool dropRemark);
    void Delete(qsizetype index);
    QByteArray LineEnd(qsizetype index) const;
    void InsertBefore(qsizetype index, const QList<QByteArray>& texts);
    void InsertAfter(qsizetype index, const QList<QByteArray>& texts);
    // After the key's commented-out default, else after the last line read.
    void InsertInPlace(SettingsKey key, const QList<QByteArray>& texts);

    const QByteArray& bytes_;
    QList<SettingsLine> lines_;
    QList<Edit> edits_;
};

qsizetype Editor::LastLineOf(SettingsKey key) const {
    for (qsizetype i = lines_.size() - 1; i >= 0; --i)
        if (lines_[i].Key && lines_[i].Key->Key == key)
            return i;
    return -1;
}

QList<qsizetype> Editor::LinesOf(SettingsKey key) const {
    QList<qsizetype> found;
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (lines_[i].Key && lines_[i].Key->Key == key)
            found.append(i);
    return found;
}

void Editor::SetValue(qsizetype index, std::int64_t value, bool dropRemark) {
    const SettingsLine& line = lines_[index];
    const qsizetype from = ByteOffset(bytes_, line, line.Key->NumberStart);
    qsizetype to = ByteOffset(bytes_, line, line.Key->NumberEnd);
    const QByteArray number = QByteArray::number(value);
    if (dropRemark) {
        const QByteArray rest = bytes_.mid(to, line.ContentEnd - to).trimmed();
        if (rest.startsWith(';'))
            to = line.ContentEnd;
    }
    const qsizetype length = ReadLength(bytes_, line.Start, line.ContentEnd) -
                             ReadLength(bytes_, from, to) + number.size();
    if (line.Whole && length > LongestLine) {
        // The line would grow past what Pinsola reads whole: it becomes the key alone.
        edits_.append(
            {index, Place::Within, line.Start, line.ContentEnd, Line(line.Key->Key, value)});
        return;
    }
    edits_.append({index, Place::Within, from, to, number});
}

void Editor::Delete(qsizetype index) {
    edits_.append({index, Place::Within, lines_[index].Start, lines_[index].End, {}});
}

// A new line ends as its neighbour does, else as the file's first line does.
QByteArray Editor::LineEnd(qsizetype index) const {
    const SettingsLine* pattern = &lines_[index];
    if (!pattern->HasLineFeed()) {
        const auto ended = std::find_if(lines_.begin(), lines_.end(),
                                        [](const SettingsLine& l) { return l.HasLineFeed(); });
        if (ended == lines_.end())
            return "\n";
        pattern = &*ended;
    }
    return bytes_.mid(pattern->ContentEnd, pattern->End - pattern->ContentEnd);
}

void Editor::InsertBefore(qsizetype index, const QList<QByteArray>& texts) {
    const QByteArray end = LineEnd(index);
    QByteArray inserted;
    for (const QByteArray& text : texts)
        inserted += text + end;
    edits_.append({index, Place::Before, lines_[index].Start, lines_[index].Start, inserted});
}

void Editor::InsertAfter(qsizetype index, const QList<QByteArray>& texts) {
    const SettingsLine& line = lines_[index];
    const QByteArray end = LineEnd(index);
    QByteArray inserted;
    for (const QByteArray& text : texts)
        inserted += line.HasLineFeed() ? text + end : end + text;
    const qsizetype at = line.HasLineFeed() ? line.End : line.ContentEnd;
    edits_.append({index, Place::After, at, at, inserted});
}

void Editor::InsertInPlace(SettingsKey key, const QList<QByteArray>& texts) {
    const QByteArray comment = ';' + QByteArray(SettingsKeyText(key));
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (bytes_.mid(lines_[i].Start, lines_[i].ContentEnd - lines_[i].Start)
                .startsWith(comment)) {
            InsertAfter(i, texts);
            return;
        }
    }
    // A last line that is empty, or too long to read whole, stays the last.
    const qsizetype last = lines_.size() - 1;
    if (!lines_[last].Whole || lines_[last].Start == lines_[last].ContentEnd)
        InsertBefore(last, texts);
    else
        InsertAfter(last, texts);
}

void Editor::SetOption(SettingsKey key, std::int32_t value) {
    const qsizetype last = LastLineOf(key);
    if (last >= 0)
        SetValue(last, value, false);
    else
        InsertInPlace(key, {Line(key, value)});
}

void Editor::SetPalette(const std::vector<TColor>& palette) {
    // The count in force is the last one Pinsola takes; the colour lines before it only use up
    // entries, so they go.
    qsizetype count = -1;
    for (const qsizetype i : LinesOf(SettingsKey::ColorCount)) {
        const std::int32_t value = lines_[i].Key->Value;
        if (value >= 1 && value <= MaxSettingsColorCount)
            count = i;
    }
    QList<qsizetype> colors;
    for (const qsizetype i : LinesOf(SettingsKey::Color)) {
        if (i < count)
            Delete(i);
        else
            colors.append(i);
    }

    // The colour lines give the entries in order; trailing white entries need no line of their
    // own, as a new palette starts all white, but lines already there are kept where they can be.
    const auto lastColored =
        std::find_if(palette.rbegin(), palette.rend(), [](TColor c) { return c != White; });
    const qsizetype needed = palette.rend() - lastColored;
    const qsizetype wanted = std::min(qsizetype(palette.size()), std::max(colors.size(), needed));
    const auto has = [&](qsizetype line, qsizetype entry) {
        return TColor(lines_[colors[line]].Key->Value) == palette[std::size_t(entry)];
    };
    qsizetype same = 0;
    while (same < std::min(colors.size(), wanted) && has(same, same))
        ++same;
    qsizetype sameAtEnd = 0;
    while (sameAtEnd < std::min(colors.size(), wanted) - same &&
           has(colors.size() - 1 - sameAtEnd, wanted - 1 - sameAtEnd))
        ++sameAtEnd;
    const qsizetype oldCount = colors.size() - same - sameAtEnd;
    const qsizetype newCount = wanted - same - sameAtEnd;
    for (qsizetype i = 0; i < std::min(oldCount, newCount); ++i)
        SetValue(colors[same + i], palette[std::size_t(same + i)], true);
    for (qsizetype i = newCount; i < oldCount; ++i)
        Delete(colors[same + i]);
    QList<QByteArray> added;
    for (qsizetype i = oldCount; i < newCount; ++i)
        added.append(ColorLine(palette[std::size_t(same + i)]));

    const QByteArray countLine = Line(SettingsKey::ColorCount, qsizetype(palette.size()));
    if (count < 0) {
        // Without a count, entries beyond the colour lines would keep the built-in colours.
        if (!colors.isEmpty())
            InsertBefore(colors.front(), {countLine});
        else
            added.prepend(countLine);
    } else if (lines_[count].Key->Value != qsizetype(palette.size())) {
        SetValue(count, qsizetype(palette.size()), false);
    }
    if (added.isEmpty())
        return;
    if (oldCount > 0)
        InsertAfter(colors[same + oldCount - 1], added);
    else if (sameAtEnd > 0)
        InsertBefore(colors[colors.size() - sameAtEnd], added);
    else if (!colors.isEmpty())
        InsertAfter(colors.back(), added);
    else if (count >= 0)
        InsertAfter(count, added);
    else
        InsertInPlace(SettingsKey::ColorCount, added);
}

QByteArray Editor::Result() const {
    QList<Edit> edits = edits_;
    // Line by line, their byte ranges follow one another.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return a.Line != b.Line ? a.Line < b.Line : a.Where < b.Where;
    });
    QByteArray result;
    result.reserve(bytes_.size());
    qsizetype at = 0;
    for (const Edit& edit : edits) {
        if (edit.From > at)
            result += bytes_.mid(at, edit.From - at);
        result += edit.Text;
        at = std::max(at, edit.To);
    }
    result += bytes_.mid(at);
    return result;
}

std::string Message(const char* text) {
    return QCoreApplication::translate("EditSettings", text).toStdString();
}

} // namespace

QByteArray EditSettings(const QByteArray& bytes, const SettingsState& wanted) {
    const SettingsState now = EffectiveSettings(bytes);
    if (now == wanted)
        return bytes;
    Editor editor(bytes);
    for (const SettingsKey key : OptionKeys)
        if (OptionValue(now, key) != OptionValue(wanted, key))
            editor.SetOption(key, OptionValue(wanted, key));
    if (now.Palette != wanted.Palette) {
        if (wanted.Palette.empty() || wanted.Palette.size() > std::size_t(MaxSettingsColorCount))
            throw SettingsEditError(Message(
                QT_TRANSLATE_NOOP("EditSettings", "A palette holds from 1 to 1048576 colours.")));
        editor.SetPalette(wanted.Palette);
    }
    QByteArray result = editor.Result();
    if (EffectiveSettings(result) != wanted)
        throw SettingsEditError(Message(QT_TRANSLATE_NOOP(
            "EditSettings",
            "The settings file cannot be changed so that Pinsola reads these values: a value is "
            "outside what Pinsola accepts, or a line longer than 1023 characters ends Pinsola's "
            "reading of the file before the line to change.")));
    return result;
}
