// A stand-in for the desktop portal's Screenshot interface on the session bus, for the picking
// tests. Arguments: the interface's version, then how to answer each PickColor call in turn:
// "color" (red 0.5, green 0.25, blue 1), "cancel", "error" (response 2), "nocolor" (success
// without a colour) or "fail" (a D-Bus error instead of a request). Each call is reported on
// standard output with its parent window and handle token.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>

#include <cstdio>

class FakeScreenshot : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    FakeScreenshot(uint version, QStringList answers)
        : version_(version), answers_(std::move(answers)) {}
    uint version() const { return version_; }

public slots:
    QDBusObjectPath PickColor(const QString& parentWindow, const QVariantMap& options) {
        const QString token = options.value("handle_token").toString();
        std::printf("PickColor \"%s\" %s\n", qPrintable(parentWindow), qPrintable(token));
        std::fflush(stdout);
        const QString answer = answers_.isEmpty() ? "cancel" : answers_.takeFirst();
        if (answer == "fail") {
            sendErrorReply(QDBusError::Failed, "The fake portal fails on purpose.");
            return {};
        }
        const QString path = "/org/freedesktop/portal/desktop/request/" +
                             message().service().mid(1).replace('.', '_') + "/" + token;
        // The answer comes after the reply, as the user picks.
        QTimer::singleShot(0, this, [path, answer] {
            QVariantMap results;
            if (answer == "color") {
                QDBusArgument color;
                color.beginStructure();
                color << 0.5 << 0.25 << 1.0;
                color.endStructure();
                results.insert("color", QVariant::fromValue(color));
            }
            const uint response = answer == "color" || answer == "nocolor" ? 0
                                  : answer == "cancel"                     ? 1
                                                                           : 2;
            QDBusMessage signal =
                QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
            signal << response << results;
            QDBusConnection::sessionBus().send(signal);
        });
        return QDBusObjectPath(path);
    }

private:
    uint version_;
    QStringList answers_;
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList answers = app.arguments().mid(1);
    if (answers.isEmpty())
        return 2;
    const uint version = answers.takeFirst().toUInt();
    FakeScreenshot screenshot(version, answers);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject("/org/freedesktop/portal/desktop", &screenshot,
                            QDBusConnection::ExportAllSlots |
                                QDBusConnection::ExportAllProperties) ||
        !bus.registerService("org.freedesktop.portal.Desktop")) {
        std::fprintf(stderr, "fake portal: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}

#include "FakePortal.moc"
