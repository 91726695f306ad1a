#pragma once

#include <QTemporaryDir>

// Points every QSettings of the process at a private temporary folder while it lives.
//
// Qt's colour dialog reads its sixteen custom colours from the user's Qt settings on first use
// and writes them back whenever a colour dialog is destroyed. The converter keeps no settings:
// with the sandbox the custom colours start unset, and what Qt writes vanishes with the folder.
// Colour dialogs must therefore be destroyed before the sandbox.
class SettingsSandbox {
public:
    // Throws std::runtime_error when no temporary folder can be made.
    SettingsSandbox();

private:
    QTemporaryDir Folder_;
};
