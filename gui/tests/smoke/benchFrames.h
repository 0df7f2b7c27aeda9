// What the list benchmarks share: medians, and the frame times of a list view scrolled step by
// step (from the animation step to the swapped frame).
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <vector>

namespace bench {

inline double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Frames {
    double median = 0;
    double worst = 0;
    long over16 = 0;
    size_t count = 0;
};

// Scrolls `listView` in `steps` steps of 53 pixels, waiting for each frame.
inline Frames scrollFrames(QQuickWindow* window, QQuickItem* listView, int steps = 400) {
    std::vector<double> frameMs;
    QElapsedTimer frameClock;
    bool swapped = false;
    QObject context;
    QObject::connect(
        window, &QQuickWindow::afterAnimating, &context, [&]() { frameClock.start(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &context,
        [&]() {
            swapped = true;
            if (frameClock.isValid()) {
                frameMs.push_back(frameClock.nsecsElapsed() / 1e6);
                frameClock.invalidate();
            }
        },
        Qt::DirectConnection);
    const qreal maxY = listView->property("contentHeight").toReal() - listView->height();
    for (int step = 0; step < steps; ++step) {
        swapped = false;
        listView->setProperty("contentY", std::min(maxY, step * 53.0));
        window->requestUpdate();
        QElapsedTimer wait;
        wait.start();
        while (!swapped && wait.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    Frames frames;
    frames.count = frameMs.size();
    frames.worst = frameMs.empty() ? 0 : *std::max_element(frameMs.begin(), frameMs.end());
    frames.over16 = std::count_if(frameMs.begin(), frameMs.end(), [](double v) { return v > 16; });
    frames.median = median(frameMs);
    return frames;
}

}  // namespace bench
