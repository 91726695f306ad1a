/*
 * Points native and INI settings, in user and system scope, at one temporary folder; QSettings
 * objects that already exist keep the paths they had.
 */
#include "SettingsSandbox.h"

#include <QSettings>

#include <stdexcept>

SettingsSandbox::SettingsSandbox() {
    if (!Folder_.isValid())
        throw std::runtime_error("Cannot create a temporary folder: " +
                                 Folder_.errorString().toStdString());
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, Folder_.path());
    }
}
