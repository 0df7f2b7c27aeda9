// The theme files: parsed once per theme, then served from memory.
//
// A theme is a folder <path>/<Theme>/ holding main.ini ([CONFIG] about/version/author and
// [CONTROLS] class = file) and one file per class with [GENERAL] (the class defaults), [group]
// (state "normal") and [group:hover], [group:press], [group:disable]. Lines starting with ";" are
// comments, and so is the rest of a line from a ";" on. A section that appears twice is one
// section (the later key wins): theme files are merged by keeping both sides' lines.
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// The sections of one .ini file: section name -> key -> raw text.
using IniSections = QHash<QString, QHash<QString, QString>>;

// Parses .ini text. Each line that is neither a section header, a comment, blank, nor
// "key = value" is reported in `problems` ("<fileName>:<line>: ...") and skipped.
IniSections parseIniText(const QByteArray& text, const QString& fileName, QStringList* problems);

class ThemeManager : public QObject {
    Q_OBJECT
  public:
    // Values of a class for one group and state, with the fallbacks already applied.
    using Values = QHash<QString, QString>;

    // The process-wide manager the world object configures and the binders read.
    static ThemeManager* instance();

    explicit ThemeManager(QObject* parent = nullptr);
    ~ThemeManager() override;

    // Folders searched in order for <Theme>/main.ini ("qrc:/themes/", ":/themes", a file URL or
    // a plain path). Changing them drops the parsed themes.
    void setSearchPaths(const QStringList& paths);
    QStringList searchPaths() const { return searchPaths_; }

    // Makes `theme` the current theme (parsing it on its first use) and announces the change.
    // A theme that cannot be found is logged and leaves the current one in place; false then.
    bool setTheme(const QString& theme);
    QString theme() const { return theme_; }

    // [CONFIG] of the current theme (about, version, author).
    QString config(const QString& key) const;

    // Whether the current theme has a file for `className` and a section for `groupName`
    // (with or without a state). An empty group name means the class defaults.
    bool hasGroup(const QString& className, const QString& groupName) const;

    // Every value the current theme gives `className` in `groupName` and `state`: [group:state]
    // for the states hover, press and disable, else [group]; keys missing there from [group],
    // then [GENERAL]. A group the file does not have gives nothing (logged once). Served from
    // memory: no file is read.
    Values values(const QString& className, const QString& groupName, const QString& state) const;

    // One value, or an invalid QVariant when the theme has none (logged once).
    QVariant value(const QString& className, const QString& groupName, const QString& key,
                   const QString& state) const;

    // Logs `message` unless it was logged before (in this theme).
    void warnOnce(const QString& message) const;

    // How many theme files were read since the manager was made (for tests).
    int filesRead() const { return filesRead_; }

  signals:
    // The current theme changed, or its search paths did: every binder applies its values again.
    void themeChanged();

  private:
    struct Theme;
    const Theme* load(const QString& theme);
    QByteArray readFile(const QString& path);

    QStringList searchPaths_;
    QString theme_;
    QHash<QString, std::shared_ptr<Theme>> themes_;  // parsed themes by name
    const Theme* current_ = nullptr;
    mutable QSet<QString> warned_;
    int filesRead_ = 0;
};
