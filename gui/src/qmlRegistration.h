// The one place where native objects are handed to QML. The program and every QML test call it
// for each engine they create, so that a test sees exactly what the window sees.
#pragma once

#include <QList>

class QQmlEngine;

// The application font's size in pixels (explicit, so that every platform draws alike).
constexpr int kApplicationFontPixelSize = 14;

// Registers the native QML types (once per process: the theme kit "Toou2D" 1.0 and the
// singleton Appearance of "Valdrin" 1.0) and gives `engine` the context properties
// "qmlUtils" and "translator"; the two process-wide objects then work with this engine (the
// translator retranslates it, qmlUtils clears its component cache before a restart). The first
// call also registers the fonts (registerApplicationFonts): before any document is loaded.
void registerQmlTypes(QQmlEngine& engine);

// Registers the nine Inter weights compiled in under ":/font/" (once per process; later calls
// return the same ids) and makes Inter at kApplicationFontPixelSize the application font.
// Needs the application object. Returns the font database ids of the files that loaded.
QList<int> registerApplicationFonts();
