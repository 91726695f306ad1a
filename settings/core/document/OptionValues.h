#pragma once

#include "linefile/Settings.h"

#include <array>

// The keys that each set one option; the palette's two keys are not among them.
inline constexpr std::array<SettingsKey, 13> OptionKeys{
    SettingsKey::ExitOnEsc,        SettingsKey::StretchPalette,   SettingsKey::StretchCurrentColor,
    SettingsKey::SwatchFrameWidth, SettingsKey::ClearWorkOnClose, SettingsKey::ClearWorkOnOpen,
    SettingsKey::UndoButton,       SettingsKey::UndoSteps,        SettingsKey::PrintButton,
    SettingsKey::SaveButton,       SettingsKey::SaveAsYouGo,      SettingsKey::ScanStep,
    SettingsKey::PictureButton,
};

// The option's value as the file states it: a switch as 1 or 0, a number as it is.
std::int32_t OptionValue(const SettingsState& state, SettingsKey key);
void SetOptionValue(SettingsState& state, SettingsKey key, std::int32_t value);

// wanted's changes from before, made to onto: the options that differ, and the whole palette
// when it differs.
SettingsState WithChanges(SettingsState onto, const SettingsState& before,
                          const SettingsState& wanted);
