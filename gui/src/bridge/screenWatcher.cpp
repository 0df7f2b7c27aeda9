#include "screenWatcher.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

ScreenWatcher::ScreenWatcher(QObject* parent) : QObject(parent) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    connect(screen, &QScreen::geometryChanged, this, &ScreenWatcher::handleScreenGeometryChanged);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this,
            &ScreenWatcher::handleScreenScalingChanged);
}

void ScreenWatcher::handleScreenGeometryChanged(const QRect& geometry) {
    qDebug().noquote() << "New screen resolution:" << geometry.width() << "x" << geometry.height();
}

void ScreenWatcher::handleScreenScalingChanged(double /*dpi*/) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    qDebug().noquote() << "New screen scaling:" << ratio << "%";
}
