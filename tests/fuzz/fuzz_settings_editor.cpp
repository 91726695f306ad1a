// Feeds arbitrary bytes to pinsola-settings' editor of the settings file, then asks it for new
// values, and reads its result back with Pinsola's own settings reader from a file.
//
// Input: the first 8 bytes choose the changes (switches to flip, numbers, palette edits); the
// rest is the settings file.

#include "FuzzSupport.h"
#include "document/EditSettings.h"
#include "document/OptionValues.h"
#include "document/SettingsLines.h"

#include <QByteArray>

namespace {

SettingsState ReadFromFile(const QByteArray& bytes) {
    static const std::string path = ScratchPath("nastaveni.ini");
    WriteScratchFile(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    SettingsState state = DefaultSettings();
    ReadSettings(path, state);
    return state;
}

QList<QByteArray> KeylessLines(const QByteArray& bytes) {
    QList<QByteArray> found;
    for (const SettingsLine& line : ReadSettingsFileLines(bytes))
        if (!line.Key)
            found.append(bytes.mid(line.Start, line.ContentEnd - line.Start).replace('\r', ""));
    // Taking away a last line without a line end leaves the one before it ending the file.
    while (!found.isEmpty() && found.back().isEmpty())
        found.removeLast();
    return found;
}

// Valid values only, as the window gives them.
SettingsState Changed(SettingsState wanted, ByteReader& choice) {
    const std::uint32_t flips = choice.Unsigned(2);
    for (std::size_t i = 0; i < OptionKeys.size(); ++i) {
        const SettingsKey key = OptionKeys[i];
        if (!(flips >> i & 1))
            continue;
        if (key == SettingsKey::SwatchFrameWidth)
            SetOptionValue(wanted, key, choice.Byte() % 111);
        else if (key == SettingsKey::UndoSteps)
            SetOptionValue(wanted, key, MinUndoSteps + choice.Unsigned(2) % MaxUndoSteps);
        else if (key == SettingsKey::ScanStep)
            SetOptionValue(wanted, key,
                           choice.Byte() % 2 ? 0 : MinScanStep + choice.Unsigned(2) % 9701);
        else
            SetOptionValue(wanted, key, !OptionValue(wanted, key));
    }
    std::vector<TColor>& palette = wanted.Palette;
    const std::uint8_t edit = choice.Byte();
    const std::size_t at = choice.Byte() % palette.size();
    switch (edit % 5) {
    case 1:
        palette[at] = choice.Unsigned(3);
        break;
    case 2:
        palette.insert(palette.begin() + std::ptrdiff_t(at), choice.Unsigned(3));
        break;
    case 3:
        if (palette.size() > 1)
            palette.erase(palette.begin() + std::ptrdiff_t(at));
        break;
    case 4:
        palette.resize(1 + edit / 5 % 40, White);
        break;
    default:
        break;
    }
    return wanted;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader choice(data, size);
    const std::string_view head = choice.Take(8);
    ByteReader changes(reinterpret_cast<const std::uint8_t*>(head.data()), head.size());
    const std::string_view rest = choice.Rest();
    const QByteArray bytes(rest.data(), qsizetype(rest.size()));

    // The bytes in memory read as Pinsola reads them from a file.
    const SettingsState now = EffectiveSettings(bytes);
    FUZZ_CHECK(ReadFromFile(bytes) == now);
    // Unchanged values leave every byte.
    FUZZ_CHECK(EditSettings(bytes, now) == bytes);

    const SettingsState wanted = Changed(now, changes);
    const QList<SettingsLine> lines = ReadSettingsFileLines(bytes);
    QByteArray edited;
    try {
        edited = EditSettings(bytes, wanted);
    } catch (const SettingsEditError&) {
        // Only a line too long to read, which ends Pinsola's reading, can stand in the way.
        FUZZ_CHECK(!lines.back().Whole);
        return 0;
    }
    FUZZ_CHECK(ReadFromFile(edited) == wanted);
    FUZZ_CHECK(KeylessLines(edited) == KeylessLines(bytes));
    FUZZ_CHECK(edited.endsWith(bytes.mid(lines.back().End)));
    return 0;
}
