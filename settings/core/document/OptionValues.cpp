/*
 * Gives the options of SettingsState one uniform face, so that callers can loop over keys and
 * treat switches and numbers alike as integers. Two lookups turn a key into a pointer to the
 * member that holds it, and reading, writing and merging all go through them.
 */
#include "document/OptionValues.h"

#include <stdexcept>

namespace {

// Null for a key that is no switch, which tells the callers to try NumberOf instead.
bool SettingsState::*SwitchOf(SettingsKey key) {
    switch (key) {
    case SettingsKey::ExitOnEsc:
        return &SettingsState::ExitOnEsc;
    case SettingsKey::StretchPalette:
        return &SettingsState::StretchPalette;
    case SettingsKey::StretchCurrentColor:
        return &SettingsState::StretchCurrentColor;
    case SettingsKey::ClearWorkOnClose:
        return &SettingsState::ClearWorkOnClose;
    case SettingsKey::ClearWorkOnOpen:
        return &SettingsState::ClearWorkOnOpen;
    case SettingsKey::UndoButton:
        return &SettingsState::UndoButton;
    case SettingsKey::PrintButton:
        return &SettingsState::PrintButton;
    case SettingsKey::SaveButton:
        return &SettingsState::SaveButton;
    case SettingsKey::SaveAsYouGo:
        return &SettingsState::SaveAsYouGo;
    case SettingsKey::PictureButton:
        return &SettingsState::PictureButton;
    default:
        return nullptr;
    }
}

// Called once SwitchOf has given null, so a key that lands in the default branch names no single
// member.
std::int32_t SettingsState::*NumberOf(SettingsKey key) {
    switch (key) {
    case SettingsKey::SwatchFrameWidth:
        return &SettingsState::SwatchFrameWidth;
    case SettingsKey::UndoSteps:
        return &SettingsState::UndoSteps;
    case SettingsKey::ScanStep:
        return &SettingsState::ScanStep;
    default:
        throw std::logic_error("a palette key sets no single option");
    }
}

} // namespace

std::int32_t OptionValue(const SettingsState& state, SettingsKey key) {
    if (const auto flag = SwitchOf(key))
        return state.*flag ? 1 : 0;
    return state.*NumberOf(key);
}

void SetOptionValue(SettingsState& state, SettingsKey key, std::int32_t value) {
    if (const auto flag = SwitchOf(key))
        state.*flag = value != 0;
    else
        state.*NumberOf(key) = value;
}

SettingsState WithChanges(SettingsState onto, const SettingsState& before,
                          const SettingsState& wanted) {
    // Compares with before, not with onto: with UndoSteps 10 in before and wanted but 20 in onto,
    // the 20 stays.
    for (const SettingsKey key : OptionKeys)
        if (OptionValue(wanted, key) != OptionValue(before, key))
            SetOptionValue(onto, key, OptionValue(wanted, key));
    if (wanted.Palette != before.Palette)
        onto.Palette = wanted.Palette;
    return onto;
}
