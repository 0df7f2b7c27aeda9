#include "folderPicker.h"

#include <QFileDialog>

#include "desktopIntegration.h"

QString FolderPicker::pick(const QString& title, const QString& startFolder) {
    const QString chosen = QFileDialog::getExistingDirectory(
        nullptr, title, localPathFromUi(startFolder), QFileDialog::ShowDirsOnly);
    return chosen;
}
