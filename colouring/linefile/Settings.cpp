/*
 * Turns the lines of a settings file into changes to a SettingsState. ReadSettings puts a reader
 * over a stack buffer, ReadSettingsLines feeds it line by line, KeyOfLine picks the key that
 * counts, and ApplySettings runs that key's effect from one ordered table. The effects of one pass
 * share a running palette slot, so the colour count line has to come before the colour lines it
 * makes room for. A line without a known key changes nothing.
 */
#include "linefile/Settings.h"

#include "linefile/LineFile.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <new>

namespace {

// 64 bits, so that no number of "barva=" lines can wrap the slot to a valid index.
using PaletteSlot = std::int64_t;

using KeyEffect = void (*)(SettingsState& state, PaletteSlot& slot, std::int32_t value);

struct KeyEntry {
    const char* Text;
    KeyEffect Effect;
};

std::int32_t Magnitude(std::int32_t value) {
    // The one value whose absolute value does not fit saturates instead of staying negative.
    if (value == std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::max();
    return std::abs(value);
}

void ReplacePalette(SettingsState& state, std::int32_t count) {
    // A refused count leaves both the palette and the running slot as they were.
    if (count < 1 || count > MaxSettingsColorCount)
        return;
    try {
        // Entries that no later colour line fills stay White. The slot is not reset: after two
        // colours, a count of 5 gives five white entries and the next colour goes to index 2.
        std::vector<TColor> fresh(static_cast<std::size_t>(count), White);
        state.Palette.swap(fresh);
    } catch (const std::bad_alloc&) {
        // The old palette stays, so start-up can go on.
    }
}

void StoreColor(SettingsState& state, PaletteSlot& slot, std::int32_t value) {
    // The slot moves on even when the colour has no room. With a palette of 3, the fourth colour
    // line finds slot 3, stores nothing and leaves slot 4.
    if (slot < state.ColorCount())
        state.Palette[static_cast<std::size_t>(slot)] = static_cast<TColor>(value);
    ++slot;
}

void SetUndoSteps(SettingsState& state, PaletteSlot&, std::int32_t value) {
    if (value >= MinUndoSteps && value <= MaxUndoSteps)
        state.UndoSteps = value;
}

void SetScanStep(SettingsState& state, PaletteSlot&, std::int32_t value) {
    // The test for 0 has to come before the clamp, which alone would lift 0 to 300 and so turn
    // scanning on.
    state.ScanStep = value <= 0 ? 0 : std::clamp(value, MinScanStep, MaxScanStep);
}

// Tested in this order, the order of SettingsKey; the first key found on a line decides.
constexpr KeyEntry SettingsKeys[] = {
    {"konec_na_esc=", [](SettingsState& s, PaletteSlot&, std::int32_t v) { s.ExitOnEsc = v != 0; }},
    {"roztahni_paletu=",
     [](SettingsState& s, PaletteSlot&, std::int32_t v) { s.StretchPalette = v != 0; }},
    {"roztahni_barvu=",
     [](SettingsState& s, PaletteSlot&, std::int32_t v) { s.StretchCurrentColor = v != 0; }},
    {"tloustka_ramecku=",
     [](SettingsState& s, PaletteSlot&, std::int32_t v) { s.SwatchFrameWidth = Magnitude(v); }},
    {"pocet_barev=", [](SettingsState& s, PaletteSlot&, std::int32_t v) { ReplacePalette(s, v); }},
    {"barva=", StoreColor},
    {"zavripromaz_temp=",
     [](SettingsState& s, PaletteSlot&, std::int32_t v) { s.ClearWorkOnClose = v != 0; }},
    {"otevripromaz_temp=",
     [](SettingsState& s, PaletteSlot&, std::int32_t v) { s.ClearWorkOnOpen = v != 0; }},
    {"tlacitko_zpet=",
     [](SettingsState& s, PaletteSlot&, std::int32_t v) { s.UndoButton = v != 0; }},
    {"pocet_zpet=", SetUndoSteps},
    {"tlacitko_tisk=",
     [](SettingsState& s, PaletteSlot&, std::int32_t v) { s.PrintButton = v != 0; }},
    {"tlacitko_ulozit=",
     [](SettingsState& s, PaletteSlot&, std::int32_t v) { s.SaveButton = v != 0; }},
    {"ukladat_prubezne=",
     [](SettingsState& s, PaletteSlot&, std::int32_t v) { s.SaveAsYouGo = v != 0; }},
    {"skenovani=", SetScanStep},
    {"tlacitko_obrazky=",
     [](SettingsState& s, PaletteSlot&, std::int32_t v) { s.PictureButton = v != 0; }},
};
// This checks the number of entries only. Their order must be kept equal to the enum's by hand,
// because SettingsKeyText, KeyOfLine and ApplySettings cast between index and SettingsKey.
static_assert(std::size(SettingsKeys) == SettingsKeyCount);

} // namespace

std::int32_t SettingsState::ColorCount() const {
    return static_cast<std::int32_t>(Palette.size());
}

const char* SettingsKeyText(SettingsKey key) {
    return SettingsKeys[int(key)].Text;
}

std::optional<LineKey> KeyOfLine(const char* line) {
    // The table's order decides, not the place in the line: "barva=5 konec_na_esc=0" gives
    // ExitOnEsc with the value 0, and the colour is passed over.
    for (int key = 0; key < SettingsKeyCount; ++key) {
        std::int32_t value = 0;
        NumberText number;
        if (KeyValueText(SettingsKeys[key].Text, line, &value, &number))
            return LineKey{SettingsKey(key), value, number.Start - line, number.End - line};
    }
    return std::nullopt;
}

void ReadSettingsLines(LineReader& reader,
                       const std::function<void(const char* line, bool whole)>& see) {
    while (reader.Stream != nullptr && !reader.EndOfFile) {
        // A failed read still leaves a line to test: an over-long line's start, or what came
        // before a read error. Reading ends with it.
        const bool whole = ReadLine(reader, false);
        // The end of the file is tested before a read and not after it, so a last line that hits
        // the end still reaches see.
        see(reader.Buffer, whole);
        if (!whole)
            break;
    }
    // ReadLine is told not to close on failure, so both ways out of the loop close the stream at
    // this one place.
    CloseLineFile(reader);
}

void ApplySettings(LineReader& reader, SettingsState& state) {
    // Each call counts colours from the first entry again, so applying a second file to the same
    // state overwrites the palette from its start.
    PaletteSlot slot = 0;
    ReadSettingsLines(reader, [&](const char* line, bool) {
        if (const std::optional<LineKey> found = KeyOfLine(line))
            SettingsKeys[int(found->Key)].Effect(state, slot, found->Value);
    });
}

void ReadSettings(const std::string& path, SettingsState& state) {
    char buffer[SettingsLineCapacity];
    LineReader reader;
    // The reader only borrows the path and the buffer. Both outlive its use, since ApplySettings
    // closes the stream before it returns.
    reader.Path = path.c_str();
    reader.Buffer = buffer;
    reader.BufferSize = SettingsLineCapacity;
    if (OpenLineFile(reader))
        ApplySettings(reader, state);
}
