// Logs changes of the primary screen's resolution and scaling.
#pragma once

#include <QObject>
#include <QRect>

class ScreenWatcher : public QObject {
    Q_OBJECT
  public:
    explicit ScreenWatcher(QObject* parent = nullptr);

  public slots:
    void handleScreenGeometryChanged(const QRect& geometry);
    void handleScreenScalingChanged(double dpi);
};
