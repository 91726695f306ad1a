/*
 * Picks a screen colour through the desktop portal with asynchronous D-Bus calls. A version check,
 * deferred by the constructor, ends by clearing the reason for being unavailable or by setting one
 * that says what is wrong. Start then sends PickColor, whose answer comes in two parts: the method
 * reply names the request, and a Response signal carries the colour. requestPath_ ties the two
 * together: it holds the path of the pick in progress and is empty when there is none, so answers
 * for another path are dropped.
 */
#include "window/PortalScreenPicker.h"

#include "model/UnitRgb.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace {

const QString Portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Screenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString Request = QStringLiteral("org.freedesktop.portal.Request");
// PickColor came with version 2 of the Screenshot interface.
constexpr uint PickColorVersion = 2;

// Response codes of a portal request.
constexpr uint Success = 0;
constexpr uint UserCancelled = 1;

// Works out the request's path before the call is sent, so that a Response arriving ahead of the
// method reply is still recognised. Sender :1.42 with token chromik1 gives
// /org/freedesktop/portal/desktop/request/1_42/chromik1.
QString RequestPathFor(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return PortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

// The "color" result, three doubles from 0 to 1; nothing when it is missing or malformed.
std::optional<TColor> ColorOf(const QVariantMap& results) {
    const QVariant color = results.value(QStringLiteral("color"));
    // A D-Bus structure arrives in the variant as a QDBusArgument still to be decoded; its
    // signature is checked before the three doubles are read out of it.
    if (!color.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = color.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double red = 0, green = 0, blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return ColorFromUnitRgb(red, green, blue);
}

} // namespace

PortalScreenPicker::PortalScreenPicker(QWidget* window) : ScreenPicker(window), window_(window) {
    SetUnavailable(tr("Asking the desktop portal whether it can pick colours..."));
    // After the window shows: connecting to the session bus must not hold up the start.
    QTimer::singleShot(0, this, &PortalScreenPicker::CheckVersion);
}

void PortalScreenPicker::CheckVersion() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        SetUnavailable(QStringLiteral("There is no D-Bus session bus to reach the desktop "
                                      "portal: %1")
                           .arg(bus.lastError().message()));
        return;
    }
    // The empty service path matches every request, so one subscription serves all picks and
    // Response sorts them by path. It is made before the picker becomes available, so that no
    // answer comes too early to be heard.
    bus.connect(Portal, QString(), Request, QStringLiteral("Response"), this,
                SLOT(Response(uint, QVariantMap)));
    QDBusMessage get = QDBusMessage::createMethodCall(
        Portal, PortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << Screenshot << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalScreenPicker::VersionKnown);
}

void PortalScreenPicker::VersionKnown(QDBusPendingCallWatcher* watcher) {
    // Deleted later, not at once, because the watcher is still emitting the signal that led here.
    watcher->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) {
        SetUnavailable(tr("No desktop portal answers: %1").arg(reply.error().message()));
        return;
    }
    bool isNumber = false;
    const uint version = reply.value().variant().toUInt(&isNumber);
    if (!isNumber || version < PickColorVersion) {
        SetUnavailable(
            tr("The desktop portal is too old to pick colours: its "
               "Screenshot version is %1, picking needs %2.")
                .arg(reply.value().variant().toString(), QString::number(PickColorVersion)));
        return;
    }
    SetUnavailable({});
}

void PortalScreenPicker::Start() {
    // A request the portal never answered is given up for the new one.
    Finish();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A new number for each pick gives it a path of its own, which keeps a late answer to an
    // abandoned pick from passing for the current one.
    const QString token = QStringLiteral("chromik%1").arg(++tokens_);
    requestPath_ = RequestPathFor(bus, token);

    QDBusMessage call =
        QDBusMessage::createMethodCall(Portal, PortalPath, Screenshot, QStringLiteral("PickColor"));
    call << ParentWindow() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // The path is captured by value, because requestPath_ may belong to a newer pick by the time
    // this reply comes.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, path = requestPath_](QDBusPendingCallWatcher* answered) {
                CallAnswered(answered, path);
            });
}

// Portals older than the handle_token may answer on another path, which the reply names.
void PortalScreenPicker::CallAnswered(QDBusPendingCallWatcher* watcher, const QString& path) {
    watcher->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    // Answered already, or given up for a newer pick.
    if (requestPath_ != path)
        return;
    if (reply.isError()) {
        Finish();
        emit Failed(
            tr("The desktop portal could not pick a colour: %1").arg(reply.error().message()));
        return;
    }
    requestPath_ = reply.value().path();
}

void PortalScreenPicker::Response(uint response, const QVariantMap& results) {
    // The signal's own path tells which request it answers.
    if (requestPath_.isEmpty() || message().path() != requestPath_)
        return;
    // Cleared before any signal is emitted, so a handler that calls Start again does not lose its
    // new path.
    Finish();
    if (response == UserCancelled) {
        emit Cancelled();
        return;
    }
    // Every code other than success and cancellation is a failure, and so is a success whose
    // colour cannot be read.
    const std::optional<TColor> color = response == Success ? ColorOf(results) : std::nullopt;
    if (color)
        emit Picked(*color);
    else
        emit Failed(response == Success ? tr("The desktop portal answered with no colour.")
                                        : tr("The desktop portal could not pick a colour."));
}

// Only forgets the request; the portal is not told, and whatever it still answers is dropped by
// the path checks.
void PortalScreenPicker::Finish() {
    requestPath_.clear();
}

// The portal places its own windows over ours; on Wayland that needs an exported handle, which
// picking does without.
QString PortalScreenPicker::ParentWindow() const {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    // The window id is written in hexadecimal without a prefix: 0x3a00007 gives x11:3a00007.
    return QStringLiteral("x11:%1").arg(window_->winId(), 0, 16);
}
