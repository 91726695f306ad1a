#include "ui/RaiseRequests.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Long enough for a busy first program to answer, short enough that a second start that cannot
// reach it still ends at once to the eye.
constexpr int WaitMilliseconds = 1500;

// The user's own folder under tempDir, made when missing; empty unless it is a real folder of
// this user's that no one else may enter.
QString PrivateFolder(const QString& tempDir) {
    const QString folder =
        QDir::cleanPath(tempDir) + QStringLiteral("/pinsola-") + QString::number(getuid());
    const QByteArray path = QFile::encodeName(folder);
    mkdir(path.constData(), 0700);
    struct stat status {};
    if (lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != getuid() || (status.st_mode & 077) != 0)
        return {};
    return folder;
}

} // namespace

QString RaiseSocketName(const QString& workDir, const QProcessEnvironment& env,
                        const QString& tempDir) {
    const QString canonical = QDir(workDir).canonicalPath();
    const QByteArray folder = QFile::encodeName(canonical.isEmpty() ? workDir : canonical);
    const QString name =
        QStringLiteral("pinsola-") +
        QString::fromLatin1(
            QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16));
    const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return QDir::cleanPath(runtime) + QLatin1Char('/') + name;
    const QString own = PrivateFolder(tempDir);
    return own.isEmpty() ? QString() : own + QLatin1Char('/') + name;
}

bool AskToRaise(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    return socket.waitForConnected(WaitMilliseconds) && socket.waitForReadyRead(WaitMilliseconds);
}

RaiseServer::RaiseServer(const QString& name) {
    // The caller holds the work folder's lock, so a socket of this name is a killed run's.
    QLocalServer::removeServer(name);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    connect(&server_, &QLocalServer::newConnection, this, &RaiseServer::Answer);
}

void RaiseServer::Answer() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (window_) {
            window_->showFullScreen();
            window_->raise();
            window_->activateWindow();
            socket->write("1");
        }
        socket->disconnectFromServer();
    }
}
