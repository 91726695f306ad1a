#include "storage/SettingsStorage.h"

#include "durablefiles/MoveOver.h"
#include "durablefiles/WriteThrough.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

std::string Message(const char* text, const QString& path) {
    return QCoreApplication::translate("SettingsStorage", text)
        .arg(QDir::toNativeSeparators(path))
        .toStdString();
}

// The file a link at path names, followed to its end; path itself when it is no link.
QString FinalTarget(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    // Empty when the link's end does not exist; the path the link names is then used, so the file
    // is created there.
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// Makes folder and its missing parents, each for its owner only.
bool MakeFolder(const QString& folder) {
    QStringList missing;
    // Climbs to the first folder that exists and lists the outermost missing one first, since
    // mkdir needs the parent: with /a present, /a/b/c gives /a/b, then /a/b/c.
    for (QString dir = QDir::cleanPath(folder); !QFileInfo::exists(dir);
         dir = QFileInfo(dir).path())
        missing.prepend(dir);
    for (const QString& dir : missing)
        if (!QDir().mkdir(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
    // False when a plain file stands where the folder should be.
    return QFileInfo(folder).isDir();
}

} // namespace

std::optional<QByteArray> ReadSettingsFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    if (info.isDir())
        //: %1 is a path.
        throw SettingsFileError(
            Message(QT_TRANSLATE_NOOP("SettingsStorage",
                                      "Cannot read the settings file %1: it is a folder."),
                    path));
    if (info.size() > LargestSettingsFile)
        //: %1 is a path.
        throw SettingsFileError(
            Message(QT_TRANSLATE_NOOP("SettingsStorage",
                                      "Cannot read the settings file %1: it is larger than 64 MB."),
                    path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        //: %1 is a path; the second part is the system's reason.
        throw SettingsFileError(
            Message(QT_TRANSLATE_NOOP("SettingsStorage", "Cannot read the settings file %1: "),
                    path) +
            file.errorString().toStdString());
    QByteArray bytes = file.read(LargestSettingsFile + 1);
    // A failed read also yields an array, so without this check it could pass for an empty or
    // shorter file.
    if (file.error() != QFileDevice::NoError)
        throw SettingsFileError(
            Message(QT_TRANSLATE_NOOP("SettingsStorage", "Cannot read the settings file %1: "),
                    path) +
            file.errorString().toStdString());
    return bytes;
}

QByteArray ShippedSettings() {
    QFile file(QStringLiteral(":/pinsola-settings/nastaveni.ini"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("the shipped settings are not built in");
    return file.readAll();
}

QByteArray CurrentSettings(const SettingsTarget& target) {
    // An empty file still counts as present and is returned as it is; an unreadable one throws
    // instead of falling through.
    if (std::optional<QByteArray> own = ReadSettingsFile(target.File))
        return *own;
    if (!target.ReadFrom.isEmpty())
        if (std::optional<QByteArray> read = ReadSettingsFile(target.ReadFrom))
            return *read;
    return ShippedSettings();
}

void SaveSettingsFile(const QString& path, const QByteArray& bytes) {
    const QString target = FinalTarget(path);
    const QFileInfo info(target);
    if (!MakeFolder(info.absolutePath()))
        //: %1 is a folder's path.
        throw SettingsFileError(
            Message(QT_TRANSLATE_NOOP("SettingsStorage",
                                      "Cannot save the settings: the folder %1 cannot be made. The "
                                      "settings file is unchanged."),
                    info.absolutePath()));
    // In the target's own folder, so the move stays within one directory: nastaveni.ini is staged
    // as .nastaveni.ini.new.
    const QString staged =
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".new");
    const bool existed = info.exists();
    // Permissions are copied before the move, so the new file has them as soon as it takes the old
    // one's place. A first save has none to copy.
    const bool written =
        WriteThrough(staged, [&](QFile& file) { return file.write(bytes) == bytes.size(); }) &&
        (!existed || QFile::setPermissions(staged, QFile::permissions(target)));
    //: %1 is a path.
    const char* failed = QT_TRANSLATE_NOOP(
        "SettingsStorage",
        "Cannot save the settings to %1: its folder cannot be written to, or the disk is full. "
        "The settings file is unchanged.");
    if (!written || MoveAllOver({{staged, target}}) != 1) {
        // Clears away a staged copy that was never moved into place.
        QFile::remove(staged);
        throw SettingsFileError(Message(failed, target));
    }
}
