// The pictures compiled into the program: every file under :/image and every picture a theme
// names is drawn by Qt's own image readers (the SVG plugin for the SVG files) into a picture that
// is not blank, at the size a screen shows it and at twice that size. A picture the SVG renderer
// cannot read, or one it reads but draws nothing of, fails here rather than as an empty space in
// the window.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include "testSupport.h"
#include "toou2d/themeManager.h"

namespace {

// Reads `path` scaled to `size` (SVG files are drawn at that size, not scaled afterwards).
QImage draw(const QString& path, const QSize& size, QString* error) {
    QImageReader reader(path);
    if (reader.format() == "svg") {
        reader.setScaledSize(size);
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        *error = reader.errorString();
    }
    return image;
}

// Whether any pixel of `image` is not fully transparent.
bool hasInk(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                return true;
            }
        }
    }
    return false;
}

void checkPicture(const QString& path) {
    for (const QSize& size : {QSize(24, 24), QSize(48, 48)}) {
        QString error;
        const QImage image = draw(path, size, &error);
        QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": ") + error));
        QVERIFY2(hasInk(image), qPrintable(path + QStringLiteral(" draws nothing")));
    }
}

}  // namespace

class ThemePicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPictureDraws_data();
    void everyPictureDraws();
    void everyThemePictureExists_data();
    void everyThemePictureExists();
};

void ThemePicturesTest::everyPictureDraws_data() {
    QTest::addColumn<QString>("path");
    QDirIterator files(QStringLiteral(":/image"), QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        QTest::newRow(qPrintable(path)) << path;
        ++count;
    }
    QVERIFY2(count > 0, "no pictures compiled in");
}

void ThemePicturesTest::everyPictureDraws() {
    QFETCH(QString, path);
    checkPicture(path);
}

void ThemePicturesTest::everyThemePictureExists_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("source");
    const QStringList themes = QDir(QStringLiteral(":/themes")).entryList(QDir::Dirs);
    QVERIFY(themes.contains(QStringLiteral("Light")));
    QVERIFY(themes.contains(QStringLiteral("Dark")));
    for (const QString& theme : themes) {
        const QString file = QStringLiteral(":/themes/%1/WImage.ini").arg(theme);
        QFile ini(file);
        QVERIFY2(ini.open(QIODevice::ReadOnly), qPrintable(file));
        QStringList problems;
        const IniSections sections = parseIniText(ini.readAll(), file, &problems);
        QCOMPARE(problems, QStringList());
        for (auto section = sections.constBegin(); section != sections.constEnd(); ++section) {
            const QString source = section->value(QStringLiteral("source"));
            if (!source.isEmpty()) {
                QTest::newRow(qPrintable(theme + QLatin1Char('/') + section.key()))
                    << section.key() << source;
            }
        }
    }
}

void ThemePicturesTest::everyThemePictureExists() {
    QFETCH(QString, group);
    QFETCH(QString, source);
    QVERIFY2(source.startsWith(QStringLiteral("qrc:/image/")), qPrintable(source));
    const QString path = source.mid(3);  // "qrc:/image/x" -> ":/image/x"
    QVERIFY2(QFile::exists(path), qPrintable(group + QStringLiteral(" names ") + source));
    checkPicture(path);
}

VVD_NATIVE_TEST_MAIN(ThemePicturesTest)

#include "tst_themePictures.moc"
