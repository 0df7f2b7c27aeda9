/*
 * Turns theme folders of .ini files into tables in memory and answers lookups from them. load()
 * finds a theme along the search paths, parses its main.ini and the class files named there, and
 * keeps the result in themes_; current_ points at one of those entries, so it has to be reset
 * whenever the map is cleared. values() lays the sections over each other and caches the merged
 * hash in the theme itself, and value() picks single keys out of it. Search paths must be set
 * before a theme can be found, and themeChanged tells listeners to read again.
 */
#include "themeManager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QUrl>

namespace {

const QString kGeneral = QStringLiteral("GENERAL");

// A search path as a local (or resource) folder: "qrc:/themes/" is ":/themes/".
QString localFolder(const QString& path) {
    // QFile and QDir do not understand URLs, so the two URL forms are turned into paths; a plain
    // path or one starting with ":" falls through unchanged.
    if (path.startsWith(QLatin1String("qrc:"))) {
        return QLatin1Char(':') + QUrl(path).path();
    }
    if (path.startsWith(QLatin1String("file:"))) {
        return QUrl(path).toLocalFile();
    }
    return path;
}

// Any other state, "normal" or an unknown name included, counts as no state: values() then gives
// the plain group and all such names share one cache entry.
bool isStateWithSection(const QString& state) {
    return state == QLatin1String("hover") || state == QLatin1String("press") ||
           state == QLatin1String("disable");
}

}  // namespace

IniSections parseIniText(const QByteArray& text, const QString& fileName, QStringList* problems) {
    IniSections sections;
    QString section = kGeneral;  // keys before any header are the defaults, as in QSettings
    QString content = QString::fromUtf8(text);
    // trimmed() does not remove a byte order mark, so one left in place would hide the "[" of a
    // header on the first line.
    if (content.startsWith(QChar(0xFEFF))) {
        content.remove(0, 1);
    }
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (int number = 1; number <= lines.size(); ++number) {
        // Trimming also takes the "\r" off lines that end in "\r\n".
        const QString line = lines[number - 1].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) {
            continue;
        }
        const auto complain = [&](const QString& what) {
            if (problems != nullptr) {
                problems->append(
                    QStringLiteral("%1:%2: %3: %4").arg(fileName).arg(number).arg(what, line));
            }
        };
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 3) {
                complain(QStringLiteral("malformed section header"));
                continue;
            }
            section = line.mid(1, line.size() - 2).trimmed();
            sections[section];  // an empty section still exists
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            complain(QStringLiteral("not a \"key = value\" line"));
            continue;
        }
        const QString key = line.left(equals).trimmed();
        QString value = line.mid(equals + 1);
        // The order matters: the comment goes first, then the blanks, then the quotes, since the
        // closing quote is last only once the tail is gone. The line size = "12" ; wide gives "12"
        // with its quotes after the trim, and 12 in the end. A ";" between quotes ends the value
        // too.
        const int comment = value.indexOf(QLatin1Char(';'));
        if (comment >= 0) {
            value.truncate(comment);
        }
        value = value.trimmed();
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"'))) {
            value = value.mid(1, value.size() - 2);
        }
        if (key.isEmpty()) {
            complain(QStringLiteral("empty key"));
            continue;
        }
        sections[section][key] = value;
    }
    return sections;
}

// One parsed theme. After load() only the cache in it still changes, so merged values cannot go
// stale; an edit on disk is seen only after setSearchPaths() has dropped the theme.
struct ThemeManager::Theme {
    QString name;
    QHash<QString, QString> config;
    QHash<QString, IniSections> classes;  // class name -> its file's sections
    // Values with their fallbacks, by "class\ngroup\nstate", filled on first use.
    mutable QHash<QString, Values> resolved;
};

// Made on first use and never deleted, so it outlives every engine. The explicit ownership keeps a
// QML engine's garbage collector from deleting an object that has no parent.
ThemeManager* ThemeManager::instance() {
    static ThemeManager* manager = [] {
        auto* created = new ThemeManager;
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return manager;
}

ThemeManager::ThemeManager(QObject* parent) : QObject(parent) {}

ThemeManager::~ThemeManager() = default;

void ThemeManager::setSearchPaths(const QStringList& paths) {
    if (paths == searchPaths_) {
        return;
    }
    searchPaths_ = paths;
    // themes_ owns what current_ points to, so both go together, and before load(), which would
    // otherwise return the entry parsed from the old paths. If the new paths lack the theme,
    // theme_ keeps its name while current_ stays null and lookups come back empty.
    themes_.clear();
    current_ = nullptr;
    if (!theme_.isEmpty()) {
        current_ = load(theme_);
    }
    emit themeChanged();
}

bool ThemeManager::setTheme(const QString& theme) {
    // The null test lets the same name be tried again after a change of paths has lost the theme.
    if (theme == theme_ && current_ != nullptr) {
        return true;
    }
    const Theme* loaded = load(theme);
    if (loaded == nullptr) {
        warnOnce(QStringLiteral("theme \"%1\" not found in %2")
                     .arg(theme, searchPaths_.join(QLatin1String(", "))));
        return false;
    }
    theme_ = theme;
    current_ = loaded;
    emit themeChanged();
    return true;
}

// A file that cannot be opened is not counted and gives empty text, which parses to no sections.
QByteArray ThemeManager::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    ++filesRead_;
    return file.readAll();
}

const ThemeManager::Theme* ThemeManager::load(const QString& theme) {
    if (const auto found = themes_.constFind(theme); found != themes_.constEnd()) {
        return found->get();
    }
    // The name is joined to a search path as one folder, so an empty name, one with a separator or
    // ".." is refused before the disk is touched.
    if (theme.isEmpty() || theme.contains(QLatin1Char('/')) || theme.contains(QLatin1Char('\\')) ||
        theme == QLatin1String("..")) {
        return nullptr;
    }
    // The first path that holds the theme's main.ini wins; themes of the same name further on are
    // not merged in.
    for (const QString& path : qAsConst(searchPaths_)) {
        const QDir folder(localFolder(path) + QLatin1Char('/') + theme);
        const QString mainFile = folder.filePath(QStringLiteral("main.ini"));
        if (!QFile::exists(mainFile)) {
            continue;
        }
        QStringList problems;
        const IniSections main = parseIniText(readFile(mainFile), mainFile, &problems);
        auto parsed = std::make_shared<Theme>();
        parsed->name = theme;
        parsed->config = main.value(QStringLiteral("CONFIG"));
        const QHash<QString, QString> controls = main.value(QStringLiteral("CONTROLS"));
        for (auto control = controls.constBegin(); control != controls.constEnd(); ++control) {
            const QString classFile = folder.filePath(control.value());
            // A class file that is refused or absent does not fail the theme: the class is left
            // out, and values() warns when someone asks for it.
            if (control.value().contains(QLatin1String("..")) || !QFile::exists(classFile)) {
                problems.append(QStringLiteral("%1: the file of %2 (%3) does not exist")
                                    .arg(mainFile, control.key(), control.value()));
                continue;
            }
            parsed->classes.insert(control.key(),
                                   parseIniText(readFile(classFile), classFile, &problems));
        }
        for (const QString& problem : qAsConst(problems)) {
            qWarning().noquote() << "theme:" << problem;
        }
        // The map stores shared pointers, so adding more themes moves only the pointers and
        // current_ stays valid.
        themes_.insert(theme, parsed);
        return parsed.get();
    }
    // A failed search is not remembered, so the next call looks on the disk again.
    return nullptr;
}

QString ThemeManager::config(const QString& key) const {
    return current_ != nullptr ? current_->config.value(key) : QString();
}

bool ThemeManager::hasGroup(const QString& className, const QString& groupName) const {
    if (current_ == nullptr) {
        return false;
    }
    const auto found = current_->classes.constFind(className);
    if (found == current_->classes.constEnd()) {
        return false;
    }
    if (groupName.isEmpty() || found->contains(groupName)) {
        return true;
    }
    // A group written only with states, such as [box:hover], exists as well. The colon in the
    // prefix keeps "bo" from matching it.
    const QString prefix = groupName + QLatin1Char(':');
    for (auto section = found->constBegin(); section != found->constEnd(); ++section) {
        if (section.key().startsWith(prefix)) {
            return true;
        }
    }
    return false;
}

ThemeManager::Values ThemeManager::values(const QString& className, const QString& groupName,
                                          const QString& state) const {
    if (current_ == nullptr) {
        return Values();
    }
    const QString stateKey = isStateWithSection(state) ? state : QString();
    // Class and section names each come from a single line and hold no newline, so the joined
    // parts cannot run together.
    const QString cacheKey =
        className + QLatin1Char('\n') + groupName + QLatin1Char('\n') + stateKey;
    if (const auto cached = current_->resolved.constFind(cacheKey);
        cached != current_->resolved.constEnd()) {
        return *cached;
    }
    Values result;
    const auto sections = current_->classes.constFind(className);
    if (sections == current_->classes.constEnd()) {
        warnOnce(
            QStringLiteral("theme \"%1\" has no file for the class %2").arg(theme_, className));
    } else if (!hasGroup(className, groupName)) {
        warnOnce(QStringLiteral("theme \"%1\" has no group %2 for the class %3")
                     .arg(theme_, groupName, className));
    } else {
        // Later layers overwrite earlier ones. With color=black and width=1 in [GENERAL],
        // color=blue in [box] and color=red in [box:hover], the hover values are color=red and
        // width=1. An empty group name stops after [GENERAL], whatever the state.
        result = sections->value(kGeneral);
        if (!groupName.isEmpty()) {
            const QHash<QString, QString> normal = sections->value(groupName);
            for (auto it = normal.constBegin(); it != normal.constEnd(); ++it) {
                result.insert(it.key(), it.value());
            }
            if (!stateKey.isEmpty()) {
                const QHash<QString, QString> inState =
                    sections->value(groupName + QLatin1Char(':') + stateKey);
                for (auto it = inState.constBegin(); it != inState.constEnd(); ++it) {
                    result.insert(it.key(), it.value());
                }
            }
        }
    }
    // Misses are stored as well: an unknown class or group leaves an empty hash, so it is looked
    // up only once per theme and state.
    current_->resolved.insert(cacheKey, result);
    return result;
}

QVariant ThemeManager::value(const QString& className, const QString& groupName, const QString& key,
                             const QString& state) const {
    const Values all = values(className, groupName, state);
    const auto found = all.constFind(key);
    if (found == all.constEnd()) {
        // values() has already reported a missing class or group, so only a key missing from an
        // existing group is logged here.
        if (current_ != nullptr && hasGroup(className, groupName)) {
            warnOnce(QStringLiteral("theme \"%1\" has no key %2 in the group %3 of the class %4")
                         .arg(theme_, key, groupName, className));
        }
        return QVariant();
    }
    return *found;
}

// The whole text is the key and the set is not cleared, so a message must contain the theme's name
// to be logged again for another theme.
void ThemeManager::warnOnce(const QString& message) const {
    if (warned_.contains(message)) {
        return;
    }
    warned_.insert(message);
    qWarning().noquote() << "theme:" << message;
}
