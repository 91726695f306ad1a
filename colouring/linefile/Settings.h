#pragma once

#include "types/TColor.h"

#include <cstdint>
#include <string>
#include <vector>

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

// Applies the settings file at path to state. A file that cannot be opened changes nothing.
// Palette always keeps at least one entry: counts below 1 or above MaxSettingsColorCount are
// ignored, and so is a count whose allocation fails.
void ReadSettings(const std::string& path, SettingsState& state);
