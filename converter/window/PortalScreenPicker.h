#pragma once

#include "window/ScreenPicker.h"

#include <QDBusContext>
#include <QVariantMap>

class QDBusPendingCallWatcher;

// Picks through the desktop portal's Screenshot.PickColor, the only way a Wayland program may read
// the screen. The portal answers on a request object of its own with the Response signal; the
// request's path is known before the call from our bus name and a handle_token. The portal's
// Response signals are listened for once, on any path, so the answer cannot come before we
// listen; an answer on another path than the pick's is not ours.
class PortalScreenPicker : public ScreenPicker, protected QDBusContext {
    Q_OBJECT
public:
    explicit PortalScreenPicker(QWidget* window);
    void Start() override;

private slots:
    void Response(uint response, const QVariantMap& results);

private:
    void CheckVersion();
    void VersionKnown(QDBusPendingCallWatcher* watcher);
    void CallAnswered(QDBusPendingCallWatcher* watcher, const QString& path);
    void Finish();
    QString ParentWindow() const;

    QWidget* window_;
    QString requestPath_; // of the pick under way; empty when none is
    int tokens_ = 0;
};
