#include "languages.h"

#include <array>

namespace {

constexpr Language kLanguages[] = {
#include "languages.inc"
};

}  // namespace

std::span<const Language> languages() {
    return kLanguages;
}

const Language* languageWithCatalogueNamed(const QString& name) {
    for (const Language& language : kLanguages) {
        if (language.number >= 0 && name == QLatin1String(language.name)) {
            return &language;
        }
    }
    return nullptr;
}

const Language* languageWithCode(const QString& code) {
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code)) {
            return &language;
        }
    }
    return nullptr;
}

const Language* languageNumbered(int number) {
    for (const Language& language : kLanguages) {
        if (language.number >= 0 && language.number == number) {
            return &language;
        }
    }
    return nullptr;
}

const Language* languageForLocale(const QLocale& locale) {
    for (const Language& language : kLanguages) {
        if (*language.locale == '\0') {
            continue;
        }
        const QString wanted = QString::fromLatin1(language.locale);
        const QLocale candidate(wanted);
        if (candidate.language() != locale.language()) {
            continue;
        }
        if (wanted.contains(QLatin1Char('_')) && candidate.country() != locale.country()) {
            continue;
        }
        return &language;
    }
    return nullptr;
}
