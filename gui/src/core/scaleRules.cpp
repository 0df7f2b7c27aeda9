#include "scaleRules.h"

#include <algorithm>
#include <limits>

QString singleScreenScaleFactor(int width) {
    double factor = 1.2;
    if (width <= 1280) {
        factor = 0.5;
    } else if (width <= 1463) {
        factor = 0.7;
    } else if (width <= 1707) {
        factor = 0.8;
    } else if (width <= 1920) {
        factor = 1.0;
    }
    // Shortest general form: "1", not "1.0".
    return QString::number(factor, 'g', 6);
}

std::optional<QString> multiScreenScaleFactor(const QVector<MonitorGeometry>& monitors) {
    auto isLarge = [](const MonitorGeometry& m) {
        return m.monitor.width() > 1920 && m.monitor.height() > 1080;
    };
    if (std::none_of(monitors.begin(), monitors.end(), isLarge)) {
        return std::nullopt;
    }
    float scale = std::numeric_limits<float>::max();
    for (const MonitorGeometry& m : monitors) {
        float candidate = 0.0f;
        if (isLarge(m)) {
            const float ratio = std::max(static_cast<float>(m.monitor.height()) / 1080.0f,
                                         static_cast<float>(m.monitor.width()) / 1920.0f);
            candidate = static_cast<float>(static_cast<double>(ratio) + 0.09);
        } else {
            candidate = std::min((static_cast<float>(m.workArea.height()) - 20.0f) / 680.0f,
                                 (static_cast<float>(m.workArea.width()) - 20.0f) / 1096.0f);
        }
        scale = std::min(scale, candidate);
    }
    return QString::number(static_cast<double>(std::max(scale, 1.0f)), 'f', 1);
}
