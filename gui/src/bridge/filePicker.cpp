#include "filePicker.h"

#include <QFileDialog>

#include "desktopIntegration.h"

QStringList FilePicker::pickFiles(const QString& title, const QString& startFolder,
                                  const QString& filter) {
    return QFileDialog::getOpenFileNames(nullptr, title, localPathFromUi(startFolder), filter);
}

QString FilePicker::pickFolder(const QString& title, const QString& startFolder) {
    return QFileDialog::getExistingDirectory(nullptr, title, localPathFromUi(startFolder),
                                             QFileDialog::ShowDirsOnly);
}
