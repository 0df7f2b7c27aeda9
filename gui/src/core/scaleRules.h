// Scale factor rules applied before the application object exists.
#pragma once

#include <QRect>
#include <QString>
#include <QVector>

#include <optional>

struct MonitorGeometry {
    QRect monitor;   // the whole monitor
    QRect workArea;  // the part not covered by task bars
};

// Factor for a machine with exactly one monitor whose width is `width` pixels.
QString singleScreenScaleFactor(int width);

// Factor for a machine with several monitors; no value when no monitor is larger than
// 1920x1080 (the factor is then left to Qt).
std::optional<QString> multiScreenScaleFactor(const QVector<MonitorGeometry>& monitors);
