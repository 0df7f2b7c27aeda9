#include "dialogFrames.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QString>
#include <QWindow>

#ifdef Q_OS_LINUX
#include <QtPlatformHeaders/QXcbWindowFunctions>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {

#ifdef Q_OS_LINUX
// The name the running window manager gives itself (EWMH: the _NET_WM_NAME of the window that
// _NET_SUPPORTING_WM_CHECK on the root window names), asked on a connection of our own to the
// display Qt uses; empty when there is none.
QString windowManagerName() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    QString name;
    if (xcb_connection_has_error(connection) == 0) {
        auto atom = [connection](const char* atomName) -> xcb_atom_t {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                connection,
                xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(atomName)),
                                atomName),
                nullptr);
            const xcb_atom_t value = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
            return value;
        };
        // The property's value when it holds one item of `type` (a window) or text.
        auto property = [connection](xcb_window_t window, xcb_atom_t key, xcb_atom_t type) {
            QByteArray value;
            if (key == XCB_ATOM_NONE || type == XCB_ATOM_NONE) {
                return value;
            }
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, window, key, type, 0, 256), nullptr);
            if (reply != nullptr && reply->type == type) {
                value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                                   xcb_get_property_value_length(reply));
            }
            std::free(reply);
            return value;
        };
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
            xcb_screen_next(&screens);
        }
        if (screens.rem > 0) {
            const QByteArray check =
                property(screens.data->root, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
            if (check.size() == sizeof(xcb_window_t)) {
                xcb_window_t manager = 0;
                std::memcpy(&manager, check.constData(), sizeof(manager));
                name =
                    QString::fromUtf8(property(manager, atom("_NET_WM_NAME"), atom("UTF8_STRING")));
            }
        }
    }
    xcb_disconnect(connection);
    return name;
}
#endif

bool isFixedSizeDialog(const QWindow& window) {
    return window.type() == Qt::Dialog && !window.flags().testFlag(Qt::FramelessWindowHint) &&
           window.minimumSize() == window.maximumSize();
}

class DialogFrames : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface && watched->isWindowType() &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            auto* window = static_cast<QWindow*>(watched);
            if (isFixedSizeDialog(*window)) {
                frame(window);
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static void frame(QWindow* window) {
#ifdef Q_OS_LINUX
        // The window manager is asked once: a dialog's frame needs no connection of its own.
        static const bool underOpenbox = QGuiApplication::platformName() == QLatin1String("xcb") &&
                                         windowManagerName() == QLatin1String("Openbox");
        if (underOpenbox) {
            // Named first: Qt adds the dialog type after it, from the window's flags.
            QXcbWindowFunctions::setWmWindowType(window, QXcbWindowFunctions::Toolbar);
        }
#else
        Q_UNUSED(window);
#endif
    }
};

}  // namespace

void installDialogFrames(QObject& application) {
    static QPointer<DialogFrames> frames;
    if (frames.isNull()) {
        frames = new DialogFrames(&application);
        application.installEventFilter(frames);
    }
}
