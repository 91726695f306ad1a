#include "window/NoSettings.h"

#include <QSettings>

namespace {

// A path that can never be a folder: Qt finds no settings file below it and cannot make one.
// The colour dialog names its format itself, so a format of our own set as the default would
// not reach it.
constexpr char Nowhere[] = "/dev/null";

} // namespace

void KeepNoSettings() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, QString::fromLatin1(Nowhere));
    }
}
