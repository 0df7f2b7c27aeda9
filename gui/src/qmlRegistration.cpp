#include "qmlRegistration.h"

#include <qqml.h>
#include <QQmlContext>
#include <QQmlEngine>

#include "desktopNotifier.h"
#include "downloadingList.h"
#include "folderPicker.h"
#include "finishedList.h"
#include "qmlUtils.h"
#include "toou2d/toou2d.h"
#include "translator.h"

namespace {

void registerModelTypes() {
    static const bool registered = [] {
        const char* uri = "Valdrin.Models";
        qmlRegisterUncreatableType<TaskListModel>(uri, 1, 0, "TaskListModel",
                                                  QStringLiteral("a list's own model"));
        qmlRegisterType<DownloadingList>(uri, 1, 0, "DownloadingList");
        qmlRegisterType<FinishedList>(uri, 1, 0, "FinishedList");
        qmlRegisterType<DesktopNotifier>("Valdrin.Desktop", 1, 0, "DesktopNotifier");
        qmlRegisterType<FolderPicker>("Valdrin.Desktop", 1, 0, "FolderPicker");
        return true;
    }();
    Q_UNUSED(registered)
}

}  // namespace

void registerQmlTypes(QQmlEngine& engine) {
    Toou2D::create(&engine);
    registerModelTypes();

    QQmlContext* context = engine.rootContext();
    context->setContextProperty(QStringLiteral("qmlUtils"), QmlUtils::instance());
    context->setContextProperty(QStringLiteral("translator"), Translator::instance());
    QmlUtils::setEngine(&engine);
    Translator::instance()->setEngine(&engine);
}
