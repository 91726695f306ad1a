/*
 * Keeps the bytes and values last seen in the file, so that a save can tell the user's changes
 * from those made elsewhere.
 */
#include "document/SettingsSession.h"

#include "document/EditSettings.h"
#include "document/OptionValues.h"
#include "document/SettingsLines.h"
#include "storage/SettingsStorage.h"

SettingsSession::SettingsSession(SettingsTarget target)
    : target_(std::move(target)), bytes_(CurrentSettings(target_)),
      saved_(EffectiveSettings(bytes_)) {}

SettingsState SettingsSession::Save(const SettingsState& wanted) {
    const QByteArray current = CurrentSettings(target_);
    const SettingsState goal =
        current == bytes_ ? wanted : WithChanges(EffectiveSettings(current), saved_, wanted);
    const QByteArray edited = EditSettings(current, goal);
    if (edited != current)
        SaveSettingsFile(target_.File, edited);
    // Reached only when nothing threw, so a failed save leaves the remembered state alone.
    bytes_ = edited;
    saved_ = goal;
    return saved_;
}
