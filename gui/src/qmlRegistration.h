// The one place where native objects are handed to QML. The program and every QML test call it
// for each engine they create, so that a test sees exactly what the window sees.
#pragma once

class QQmlEngine;

// Registers the native QML types (once per process) and gives `engine` the context properties
// "qmlUtils" and "translator"; the two process-wide objects then work with this engine (the
// translator retranslates it, qmlUtils clears its component cache before a restart).
void registerQmlTypes(QQmlEngine& engine);
