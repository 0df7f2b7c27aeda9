// Switches the interface language at run time ("translator" in QML).
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QTranslator>

class Translator : public QObject {
    Q_OBJECT
  public:
    explicit Translator(QObject* parent = nullptr);

    // The process-wide instance handed to QML (never owned by an engine).
    static Translator* instance();

    // The engine whose texts are re-evaluated after a language change.
    void setEngine(QQmlEngine* engine);

    Q_INVOKABLE QString getLanguageString(int langInt);
    Q_INVOKABLE int getLanguageFromString(const QString& langString);
    // The resource path of the catalogue for a language code ("de"); English for a code
    // the list does not know or whose language has no catalogue of its own.
    static QString cataloguePath(const QString& code);
    // The catalogue loaded last, empty when none loaded.
    QString currentCatalogue() const { return translator_.filePath(); }

  public slots:
    // Loads the catalogue of a language code and announces the code as given.
    void loadLanguage(const QString& code);

  signals:
    void languageChanged(QString code);

  private:
    QTranslator translator_;
    QPointer<QQmlEngine> engine_;
};
