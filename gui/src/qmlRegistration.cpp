#include "qmlRegistration.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "qmlUtils.h"
#include "toou2d/toou2d.h"
#include "translator.h"

void registerQmlTypes(QQmlEngine& engine) {
    Toou2D::create(&engine);

    QQmlContext* context = engine.rootContext();
    context->setContextProperty(QStringLiteral("qmlUtils"), QmlUtils::instance());
    context->setContextProperty(QStringLiteral("translator"), Translator::instance());
    QmlUtils::setEngine(&engine);
    Translator::instance()->setEngine(&engine);
}
