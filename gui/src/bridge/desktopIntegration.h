// Opening folders and selecting files in the desktop's file manager. Paths travel as argument
// vectors or D-Bus strings only: no command interpreter ever sees them.
#pragma once

#include <QString>

// A path as the interface passes it ("file://" head or plain, possibly with doubled slashes) as
// a clean local path.
QString localPathFromUi(const QString& path);

// The folder argument handed to explorer.exe: doubled slashes collapsed (except for a path that
// starts with "/"), then every "/" turned into "\".
QString windowsFolderArgument(const QString& path);

// Opens the folder that holds `localFile` with the file selected; falls back to opening the
// folder when no file manager answers the request.
void showInFileManager(const QString& localFile);

// Opens a folder in the file manager; false when no opener could be started.
bool openFolder(const QString& localFolder);
