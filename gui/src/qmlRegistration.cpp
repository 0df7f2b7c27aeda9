/*
 * Makes the C++ types and shared objects available to QML and loads the application's fonts.
 * registerQmlTypes ties it together and belongs before the engine loads its documents, since those
 * refer to the names set up here. The fonts, the list types and the Appearance singleton are
 * registered once per process behind static initialisers, while the context properties are set for
 * each engine passed in.
 */
#include "qmlRegistration.h"

#include <qqml.h>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QResource>

#include "appearance.h"
#include "convertFinishedList.h"
#include "convertingList.h"
#include "cookieSignIn.h"
#include "desktopNotifier.h"
#include "downloadingList.h"
#include "filePicker.h"
#include "finishedList.h"
#include "qmlUtils.h"
#include "toou2d/toou2d.h"
#include "translator.h"

namespace {

// The two base types are registered as uncreatable so that QML knows them as types, for instance
// that of a list's model property, while an attempt to create one fails with the given text.
void registerModelTypes() {
    static const bool registered = [] {
        const char* uri = "Valdrin.Models";
        qmlRegisterUncreatableType<TaskListModel>(uri, 1, 0, "TaskListModel",
                                                  QStringLiteral("a list's own model"));
        qmlRegisterUncreatableType<TaskList>(uri, 1, 0, "TaskList",
                                             QStringLiteral("the kit of the task lists"));
        qmlRegisterType<DownloadingList>(uri, 1, 0, "DownloadingList");
        qmlRegisterType<FinishedList>(uri, 1, 0, "FinishedList");
        qmlRegisterType<ConvertingList>(uri, 1, 0, "ConvertingList");
        qmlRegisterType<ConvertFinishedList>(uri, 1, 0, "ConvertFinishedList");
        qmlRegisterType<FilePicker>("Valdrin.Desktop", 1, 0, "FilePicker");
        qmlRegisterType<DesktopNotifier>("Valdrin.Desktop", 1, 0, "DesktopNotifier");
        return true;
    }();
    Q_UNUSED(registered)
}

// Registered in C++ before any text is laid out: a font added after a text using its family
// was laid out draws that text with the wrong glyphs on machines that lack the font.
const char* const kInterWeights[] = {"Thin",     "ExtraLight", "Light",     "Regular", "Medium",
                                     "SemiBold", "Bold",       "ExtraBold", "Black"};
}  // namespace

// Needs an existing QGuiApplication. The work is done on the first call, and later calls return
// the same ids. A weight that fails to load is left out, so positions in the result need not match
// kInterWeights.
QList<int> registerApplicationFonts() {
    static const QList<int> ids = [] {
        QList<int> loaded;
        for (const char* weight : kInterWeights) {
            const QString path =
                QStringLiteral(":/font/Inter-") + QLatin1String(weight) + QStringLiteral(".otf");
            // Read in place from the program's resources: loading by path copied every
            // weight onto the heap (2.4 MiB for the nine).
            const QResource resource(path);
            const int id =
                resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                    ? QFontDatabase::addApplicationFontFromData(
                          QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                  static_cast<int>(resource.size())))
                    : QFontDatabase::addApplicationFont(path);
            if (id < 0) {
                qWarning().noquote() << "font not loaded:" << path;
                continue;
            }
            loaded.append(id);
        }
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(kApplicationFontPixelSize);
        QGuiApplication::setFont(font);
        return loaded;
    }();
    return ids;
}

void registerQmlTypes(QQmlEngine& engine) {
    registerApplicationFonts();
    Toou2D::create(&engine);
    registerModelTypes();
    static const bool appearanceRegistered = [] {
        qmlRegisterSingletonType<Appearance>(
            "Valdrin", 1, 0, "Appearance",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return Appearance::instance(); });
        return true;
    }();
    Q_UNUSED(appearanceRegistered)

    QQmlContext* context = engine.rootContext();
    // The context does not take ownership, so these objects must outlive their use by the engine.
    context->setContextProperty(QStringLiteral("qmlUtils"), QmlUtils::instance());
    context->setContextProperty(QStringLiteral("cookieSignIn"), CookieSignIn::instance());
    context->setContextProperty(QStringLiteral("translator"), Translator::instance());
    QmlUtils::setEngine(&engine);
    Translator::instance()->setEngine(&engine);
}
