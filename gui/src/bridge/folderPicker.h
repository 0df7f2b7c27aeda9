// The folder chooser of the download dialogs: the platform's folder dialog, opened at a given
// folder (QML's own folder dialogs ignore the start folder when they fall back to widgets).
#pragma once

#include <QObject>
#include <QString>

class FolderPicker : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // The chosen folder as a plain path, or "" when the user cancels. Waits for the user.
    Q_INVOKABLE QString pick(const QString& title, const QString& startFolder);
};
