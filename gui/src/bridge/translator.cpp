#include "translator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

#include "languages.h"

namespace {
// The number of a language name; unknown names are English (0).
int languageIndex(const QString& name) {
    const Language* language = languageWithCatalogueNamed(name);
    return language != nullptr ? language->number : 0;
}
}  // namespace

Translator::Translator(QObject* parent) : QObject(parent) {}

Translator* Translator::instance() {
    static Translator* translator = [] {
        auto* created = new Translator;
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return translator;
}

void Translator::setEngine(QQmlEngine* engine) {
    engine_ = engine;
}

QString Translator::getLanguageString(int langInt) {
    const Language* language = languageNumbered(langInt);
    return language != nullptr ? language->nameText() : QStringLiteral("English");
}

int Translator::getLanguageFromString(const QString& langString) {
    return languageIndex(langString);
}

QString Translator::cataloguePath(const QString& code) {
    const Language* language = languageWithCode(code);
    if (language == nullptr || *language->catalogue == '\0') {
        language = languageNumbered(0);
    }
    return QString::fromLatin1(language->catalogue);
}

void Translator::loadLanguage(const QString& code) {
    qDebug().noquote() << "load language:" << code;
    const QString path = cataloguePath(code);
    qDebug().noquote() << "language path:" << path;
    if (!translator_.load(path)) {
        qDebug() << "language load failed";
    }
    QCoreApplication::removeTranslator(&translator_);  // installed once, whatever the count
    if (!QCoreApplication::installTranslator(&translator_)) {
        qDebug() << "language install failed";
    }
    if (engine_ != nullptr) {
        engine_->retranslate();
    }
    emit languageChanged(code);
}
