// The theme the user chose ("Light", "Dark" or "System") and the theme that follows from it,
// offered to QML as the singleton Appearance (module "Valdrin" 1.0).
//
// The choice is the window's own: kept in its settings file (QSettings of the application), so
// that the first frame (the splash) is drawn in it before the server is running. The server's
// "theme" information is written beside it when the user saves, and the window adopts it when
// it differs (adoptStoredChoice), so the two do not drift apart.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "colorScheme.h"

class Appearance : public QObject {
    Q_OBJECT
    // The saved choice: "Light", "Dark" or "System".
    Q_PROPERTY(QString choice READ choice WRITE setChoice NOTIFY choiceChanged)
    // A choice shown while the settings dialog is open and not yet saved; "" for none.
    Q_PROPERTY(QString preview READ preview WRITE setPreview NOTIFY themeChanged)
    // The desktop's scheme as a theme name ("Light" when the desktop does not say).
    Q_PROPERTY(QString systemTheme READ systemTheme NOTIFY systemThemeChanged)
    // The theme to draw: the preview's or the choice's, with "System" resolved.
    Q_PROPERTY(QString theme READ theme NOTIFY themeChanged)
  public:
    explicit Appearance(QObject* parent = nullptr);
    ~Appearance() override;

    // The process-wide instance handed to QML (never owned by an engine).
    static Appearance* instance();

    QString choice() const { return choice_; }
    void setChoice(const QString& choice);
    QString preview() const { return preview_; }
    void setPreview(const QString& choice);
    QString systemTheme() const;
    QString theme() const;

    // The theme a choice draws in ("System" resolved; an unknown choice is "Light").
    Q_INVOKABLE QString themeFor(const QString& choice) const;
    // A choice as given, or "" when it is none of the three.
    Q_INVOKABLE static QString normalizedChoice(const QString& choice);
    // Takes a choice read from elsewhere (the server's "theme" information) when it is valid
    // and differs; true when it changed the choice.
    Q_INVOKABLE bool adoptStoredChoice(const QString& choice);

    // Where the desktop's scheme comes from (tests give a reader on their own bus).
    void setColorSchemeReader(std::unique_ptr<ColorSchemeReader> reader);
    // Reads the choice from the settings file again (tests).
    void reload();

  signals:
    void choiceChanged();
    void systemThemeChanged();
    void themeChanged();

  private:
    ColorSchemeReader* reader() const;
    void watchReader();

    QString choice_;
    QString preview_;
    QString lastTheme_;
    mutable std::unique_ptr<ColorSchemeReader> reader_;
    mutable bool readerWatched_ = false;
};
