#include "appearance.h"

#include <QQmlEngine>
#include <QSettings>

namespace {
const char kThemeKey[] = "theme";
const QString kLight = QStringLiteral("Light");
const QString kDark = QStringLiteral("Dark");
const QString kSystem = QStringLiteral("System");
}  // namespace

Appearance::Appearance(QObject* parent) : QObject(parent) {
    reload();
}

Appearance::~Appearance() = default;

Appearance* Appearance::instance() {
    static Appearance* appearance = [] {
        auto* created = new Appearance;
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return appearance;
}

QString Appearance::normalizedChoice(const QString& choice) {
    if (choice == kLight || choice == kDark || choice == kSystem) {
        return choice;
    }
    return QString();
}

void Appearance::reload() {
    const QSettings settings;
    const QString stored = normalizedChoice(settings.value(QLatin1String(kThemeKey)).toString());
    choice_ = stored.isEmpty() ? kLight : stored;
    lastTheme_ = theme();
    emit choiceChanged();
    emit themeChanged();
}

void Appearance::setChoice(const QString& choice) {
    const QString valid = normalizedChoice(choice);
    if (valid.isEmpty()) {
        return;
    }
    {
        QSettings settings;
        settings.setValue(QLatin1String(kThemeKey), valid);
        settings.sync();
    }
    if (valid == choice_) {
        return;
    }
    choice_ = valid;
    emit choiceChanged();
    if (theme() != lastTheme_) {
        lastTheme_ = theme();
        emit themeChanged();
    }
}

bool Appearance::adoptStoredChoice(const QString& choice) {
    const QString valid = normalizedChoice(choice);
    if (valid.isEmpty() || valid == choice_) {
        return false;
    }
    setChoice(valid);
    return true;
}

void Appearance::setPreview(const QString& choice) {
    const QString valid = normalizedChoice(choice);
    if (valid == preview_) {
        return;
    }
    preview_ = valid;
    lastTheme_ = theme();
    emit themeChanged();
}

ColorSchemeReader* Appearance::reader() const {
    if (reader_ == nullptr) {
        reader_ = std::make_unique<ColorSchemeReader>();
        const_cast<Appearance*>(this)->watchReader();
    }
    return reader_.get();
}

void Appearance::watchReader() {
    if (readerWatched_ || reader_ == nullptr) {
        return;
    }
    readerWatched_ = true;
    connect(reader_.get(), &ColorSchemeReader::schemeChanged, this, [this]() {
        emit systemThemeChanged();
        if (theme() != lastTheme_) {
            lastTheme_ = theme();
            emit themeChanged();
        }
    });
}

void Appearance::setColorSchemeReader(std::unique_ptr<ColorSchemeReader> reader) {
    reader_ = std::move(reader);
    readerWatched_ = false;
    watchReader();
    emit systemThemeChanged();
    if (theme() != lastTheme_) {
        lastTheme_ = theme();
        emit themeChanged();
    }
}

QString Appearance::systemTheme() const {
    return reader()->scheme() == ColorScheme::Dark ? kDark : kLight;
}

QString Appearance::themeFor(const QString& choice) const {
    if (choice == kDark) {
        return kDark;
    }
    if (choice == kSystem) {
        return systemTheme();
    }
    return kLight;
}

QString Appearance::theme() const {
    return themeFor(preview_.isEmpty() ? choice_ : preview_);
}
