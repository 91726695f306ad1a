#pragma once

#include "types/TColor.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct LineReader;

// The main window options that the settings file "nastaveni.ini" may change.
struct SettingsState {
    bool ExitOnEsc = true;
    bool StretchPalette = true;
    bool StretchCurrentColor = true;
    bool ClearWorkOnClose = true;
    bool ClearWorkOnOpen = true;
    std::int32_t SwatchFrameWidth = 0;
    std::vector<TColor> Palette;
    // Options for families and classrooms, all off unless the file switches them on.
    bool UndoButton = false;
    std::int32_t UndoSteps = 20;
    bool PrintButton = false;
    bool SaveButton = false;
    bool SaveAsYouGo = false;
    // One-switch scanning: the step in milliseconds, 0 when off.
    std::int32_t ScanStep = 0;
    // A button that opens a grid of every picture, and the Home key.
    bool PictureButton = false;

    std::int32_t ColorCount() const;
    bool AnyButton() const { return UndoButton || PrintButton || SaveButton; }
    bool operator==(const SettingsState&) const = default;
};

// Far more colours than a screen can show; larger counts are refused rather than allocated.
inline constexpr std::int32_t MaxSettingsColorCount = 1048576;

// The range of "pocet_zpet="; other values are ignored.
inline constexpr std::int32_t MinUndoSteps = 1;
inline constexpr std::int32_t MaxUndoSteps = 1000;

// The range of "skenovani=": 0 or less turns scanning off, a step below the range takes its
// shortest and one above it its longest step.
inline constexpr std::int32_t MinScanStep = 300;
inline constexpr std::int32_t MaxScanStep = 10000;

// The keys of the settings file, in the order they are tested on a line.
enum class SettingsKey {
    ExitOnEsc,
    StretchPalette,
    StretchCurrentColor,
    SwatchFrameWidth,
    ColorCount,
    Color,
    ClearWorkOnClose,
    ClearWorkOnOpen,
    UndoButton,
    UndoSteps,
    PrintButton,
    SaveButton,
    SaveAsYouGo,
    ScanStep,
    PictureButton,
};
inline constexpr int SettingsKeyCount = int(SettingsKey::PictureButton) + 1;

// The key as the file spells it, with its "=": "konec_na_esc=".
const char* SettingsKeyText(SettingsKey key);

// The key that counts on a line: the first of the keys, in their order, that the line holds, with
// the number after it and where that number stands in the line.
struct LineKey {
    SettingsKey Key;
    std::int32_t Value;
    std::ptrdiff_t NumberStart; // from the line's start, as NumberText gives it
    std::ptrdiff_t NumberEnd;
};
std::optional<LineKey> KeyOfLine(const char* line);

// Each settings line has room for this many bytes, its terminator included.
inline constexpr std::int32_t SettingsLineCapacity = 1024;

// Reads the lines of reader, open with a buffer of SettingsLineCapacity bytes, as ReadSettings
// reads a file's: hands each to see, with whether it came whole, until the file ends or a line
// does not fit; then closes the reader. A line that does not fit is seen as its first 1023
// characters, and is the last.
void ReadSettingsLines(LineReader& reader,
                       const std::function<void(const char* line, bool whole)>& see);

// Applies the settings that reader, open as for ReadSettingsLines, holds to state.
void ApplySettings(LineReader& reader, SettingsState& state);

// Applies the settings file at path to state. A file that cannot be opened changes nothing.
// Palette always keeps at least one entry: counts below 1 or above MaxSettingsColorCount are
// ignored, and so is a count whose allocation fails.
void ReadSettings(const std::string& path, SettingsState& state);
