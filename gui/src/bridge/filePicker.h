// The choosers of the Video to MP3 tool: the platform's file and folder dialogs, opened at a
// given folder (QML's own dialogs ignore the start folder when they fall back to widgets).
// Both wait for the user and give plain local paths.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class FilePicker : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Several existing files; an empty list when the user cancels. `filter` is one entry such
    // as "(*.mp4 *.mkv)".
    Q_INVOKABLE QStringList pickFiles(const QString& title, const QString& startFolder,
                                      const QString& filter);
    // One folder, or "" when the user cancels.
    Q_INVOKABLE QString pickFolder(const QString& title, const QString& startFolder);
};
