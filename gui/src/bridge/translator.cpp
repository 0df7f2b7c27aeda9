#include "translator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>

#include <array>

namespace {
struct Language {
    const char* name;
    const char* catalogue;
};
// The index is the language number of getLanguageString and getLanguageFromString.
constexpr std::array<Language, 10> kLanguages = {{
    {"English", ":/eu_en.qm"},
    {"Japanese", ":/eu_ja.qm"},
    {"German", ":/eu_de.qm"},
    {"French", ":/eu_fr.qm"},
    {"Portuguese", ":/eu_pt.qm"},
    {"Spanish", ":/eu_es.qm"},
    {"Italian", ":/eu_it.qm"},
    {"ChineseTrad", ":/eu_zh_TW.qm"},
    {"Dutch", ":/eu_nl.qm"},
    {"Korean", ":/eu_ko.qm"},
}};

int languageIndex(const QString& name) {
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        if (name == QLatin1String(kLanguages[i].name)) {
            return static_cast<int>(i);
        }
    }
    return 0;  // unknown names are English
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
    if (langInt < 0 || langInt >= static_cast<int>(kLanguages.size())) {
        return QStringLiteral("English");
    }
    return QString::fromLatin1(kLanguages[static_cast<size_t>(langInt)].name);
}

int Translator::getLanguageFromString(const QString& langString) {
    return languageIndex(langString);
}

QString Translator::cataloguePath(const QString& lang) {
    return QString::fromLatin1(kLanguages[static_cast<size_t>(languageIndex(lang))].catalogue);
}

void Translator::loadLanguage(const QString& lang) {
    qDebug().noquote() << "load language:" << lang;
    const QString path = cataloguePath(lang);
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
    emit languageChanged(lang);
}
