// The window's languages, made by the build from resources/i18n/languages.txt.
#pragma once

#include <QLocale>
#include <QString>

#include <span>

struct Language {
    int number;              // the translator's language number; -1 without a catalogue
    const char* code;        // the language as the window keeps and stores it ("de")
    const char* nativeName;  // UTF-8, shown in the settings ("Deutsch")
    const char* name;        // the translator name of its number ("German")
    const char* catalogue;   // resource path of the compiled catalogue, "" for none
    const char* shortCode;   // the language widget's short code, "" for none
    const char* locale;      // system locale that selects it ("zh_TW"), "" for none

    QString nameText() const { return QString::fromLatin1(name); }
};

// Every language, in the order the settings list them.
std::span<const Language> languages();

// The language with a translator number, by name (exact), or nullptr.
const Language* languageWithCatalogueNamed(const QString& name);

// The language of a code ("de", "zh-Hant"; exact), with or without a catalogue, or nullptr.
const Language* languageWithCode(const QString& code);

// The language with translator number `number`, or nullptr.
const Language* languageNumbered(int number);

// The language the system locale selects at first start: the locale's language, and its
// territory where the list names one; nullptr when none matches.
const Language* languageForLocale(const QLocale& locale);
