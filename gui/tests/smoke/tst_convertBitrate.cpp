// The bit rate a conversion row shows is the one its MP3 is made with, end to end: the real
// window (in this process), the real tovmar, ffmpeg and ffprobe. Sources of 96, 192 and 320
// kbit/s are made here with ffmpeg; each case sets one row's bit rate in the conversion
// settings dialog (an entry of the list, or automatic), all rows are converted at once, and
// ffprobe's bit rate of each output must equal what its row showed, before and after.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "qmlRegistration.h"
#include "qmlUtils.h"
#include "testSupport.h"

namespace {

struct Case {
    const char* name;   // the source's file name, and so the task's and the MP3's
    int sourceKbps;     // the source's audio bit rate
    int entry;          // the entry of the settings dialog's bit-rate list (0 = automatic)
    const char* shown;  // what the row shows for it
};

// Automatic with each kind of source (at and around the thresholds), and every entry of the
// list with a source of another bit rate than the entry's.
const Case kCases[] = {
    {"auto96", 96, 0, "LQ 128 kbit/s"},   {"auto192", 192, 0, "MQ 256 kbit/s"},
    {"auto320", 320, 0, "HQ 320 kbit/s"}, {"hq320", 96, 1, "HQ 320 kbit/s"},
    {"mq256", 320, 2, "MQ 256 kbit/s"},   {"lq128", 192, 3, "LQ 128 kbit/s"},
};

QQuickWindow* shownWindow(const QString& name) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == name && window->isVisible()) {
            return qobject_cast<QQuickWindow*>(window);
        }
    }
    return nullptr;
}

QQuickItem* itemNamed(QQuickItem* root, const QString& name) {
    if (root == nullptr) {
        return nullptr;
    }
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = itemNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

bool clickItem(QQuickItem* item) {
    if (item == nullptr || item->window() == nullptr) {
        return false;
    }
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

// The tool beside the server under test (the build links the real ones there).
QString tool(const QString& name) {
    return QFileInfo(tovmarProgram()).dir().filePath(name);
}

bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
        return false;
    }
    if (output != nullptr) {
        *output = process.readAllStandardOutput();
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The audio stream's bit rate in bit/s as ffprobe reads it, 0 when there is none.
double probedBitrate(const QString& file) {
    QByteArray output;
    if (!run(tool(QStringLiteral("ffprobe")),
             {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
              QStringLiteral("json"), QStringLiteral("-show_streams"), file},
             &output)) {
        return 0;
    }
    const QJsonArray streams =
        QJsonDocument::fromJson(output).object().value(QStringLiteral("streams")).toArray();
    for (const QJsonValue& stream : streams) {
        if (stream[QStringLiteral("codec_type")].toString() == QLatin1String("audio")) {
            return stream[QStringLiteral("bit_rate")].toString().toDouble();
        }
    }
    return 0;
}

// The bit rate a row's text names ("MQ 256 kbit/s" → 256000), 0 when it names none.
double shownBitrate(const QString& text) {
    const QRegularExpressionMatch number = QRegularExpression(QStringLiteral("(\\d+)")).match(text);
    return number.hasMatch() ? number.captured(1).toDouble() * 1000 : 0;
}

}  // namespace

class TstConvertBitrate : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void madeBitrateIsTheOneShown();

  private:
    QObject* page() const;
    QObject* pageList(const char* name) const;
    // The row of the task named `title` in a page's list, as role name → value.
    QVariantMap row(const char* list, const QString& title) const;
    QString lineText(const QString& rowName, const QString& line) const;

    QTemporaryDir scratch_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
};

QObject* TstConvertBitrate::page() const {
    return itemNamed(window_->contentItem(), QStringLiteral("video2Mp3Page"));
}

QObject* TstConvertBitrate::pageList(const char* name) const {
    return page()->property(name).value<QObject*>();
}

QVariantMap TstConvertBitrate::row(const char* list, const QString& title) const {
    QObject* model = pageList(list)->property("model").value<QObject*>();
    const int count = pageList(list)->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QVariantMap values;
        QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QVariantMap, values), Q_ARG(int, i));
        if (values.value(QStringLiteral("title")).toString() == title) {
            values.insert(QStringLiteral("index"), i);
            return values;
        }
    }
    return {};
}

QString TstConvertBitrate::lineText(const QString& rowName, const QString& line) const {
    QQuickItem* found = itemNamed(itemNamed(window_->contentItem(), rowName), line);
    return found != nullptr ? found->property("text").toString() : QString();
}

void TstConvertBitrate::initTestCase() {
    QVERIFY(scratch_.isValid());
    QVERIFY(QDir().mkpath(scratch_.filePath(QStringLiteral("mp3"))));
    // 2 s of noise (so that the encoder spends the bits it is given) beside a test picture, the
    // sound as constant-rate MP3, one file per case.
    for (const Case& c : kCases) {
        const QString source = scratch_.filePath(QLatin1String(c.name) + QStringLiteral(".mp4"));
        QVERIFY2(
            run(tool(QStringLiteral("ffmpeg")),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                 QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("testsrc=duration=2:size=160x120:rate=10"), QStringLiteral("-f"),
                 QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("anoisesrc=duration=2:sample_rate=44100:amplitude=0.3"),
                 QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"),
                 QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
                 QStringLiteral("%1k").arg(c.sourceKbps), QStringLiteral("-shortest"), source}),
            c.name);
        const double made = probedBitrate(source);
        QVERIFY2(
            qAbs(made - c.sourceKbps * 1000) < c.sourceKbps * 100,
            qPrintable(
                QStringLiteral("%1: source of %2 bit/s").arg(QLatin1String(c.name)).arg(made)));
    }
    QmlUtils::instance()->setServerProgram(tovmarProgram());
    engine_ = std::make_unique<QQmlApplicationEngine>();
    registerQmlTypes(*engine_);
    engine_->load(QUrl(QStringLiteral("qrc:/main.qml")));
    QVERIFY(!engine_->rootObjects().isEmpty());
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    QVERIFY(window_ != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!window_->property("urlPort").toString().isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(window_->isVisible(), 10000);
}

void TstConvertBitrate::cleanupTestCase() {
    if (window_ != nullptr) {
        QMetaObject::invokeMethod(window_, "leaveProgram");
        QTRY_VERIFY_WITH_TIMEOUT(QmlUtils::instance()->serverPid() <= 0, 10000);
    }
    engine_.reset();
}

void TstConvertBitrate::madeBitrateIsTheOneShown() {
    QMetaObject::invokeMethod(window_, "selectMainTabIndex", Q_ARG(int, 1));
    QTRY_VERIFY_WITH_TIMEOUT(page() != nullptr && !page()->property("settling").toBool(), 10000);
    QVariantList files;
    for (const Case& c : kCases) {
        files.append(scratch_.filePath(QLatin1String(c.name) + QStringLiteral(".mp4")));
    }
    QMetaObject::invokeMethod(page(), "addFiles", Q_ARG(QVariant, QVariant(files)));
    const int cases = int(std::size(kCases));
    QTRY_COMPARE_WITH_TIMEOUT(pageList("convertingList")->property("count").toInt(), cases, 30000);

    // Each row's bit rate as a user sets it: the row's settings, the list's entry, Save.
    const QString folder = scratch_.filePath(QStringLiteral("mp3"));
    QQuickItem* listView = itemNamed(window_->contentItem(), QStringLiteral("convertingList"));
    QVERIFY(listView != nullptr);
    for (const Case& c : kCases) {
        const QVariantMap values = row("convertingList", QLatin1String(c.name));
        const QString id = values.value(QStringLiteral("id")).toString();
        QVERIFY2(!id.isEmpty(), c.name);
        // Scrolled into view, where a click reaches it.
        QMetaObject::invokeMethod(listView, "positionViewAtIndex",
                                  Q_ARG(int, values.value(QStringLiteral("index")).toInt()),
                                  Q_ARG(int, 4 /* ListView.Contain */));
        const QString rowName = QStringLiteral("convertingRow_") + id;
        QQuickItem* rowItem = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((rowItem = itemNamed(window_->contentItem(), rowName)) != nullptr,
                                  c.name, 5000);
        QVERIFY(clickItem(itemNamed(rowItem, QStringLiteral("convertingSettingsButton"))));
        QQuickWindow* dialog = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (dialog = shownWindow(QStringLiteral("convertSettingsDialog"))) != nullptr, c.name,
            5000);
        QVERIFY(clickItem(itemNamed(dialog->contentItem(), QStringLiteral("bitrateLine"))));
        QQuickItem* entry = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (entry = itemNamed(dialog->contentItem(),
                               QStringLiteral("popListEntry%1").arg(c.entry))) != nullptr &&
                entry->isVisible(),
            5000);
        QVERIFY(clickItem(entry));
        dialog->setProperty("saveToText", folder);
        QVERIFY(clickItem(
            itemNamed(dialog->contentItem(), QStringLiteral("convertSettingsSaveButton"))));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(lineText(rowName, QStringLiteral("convertingBitrate")),
                                  QString::fromUtf8(c.shown), 10000);
    }

    // All at once; each output as the row showed it, and its finished row says the same.
    QVERIFY(clickItem(itemNamed(window_->contentItem(), QStringLiteral("convertingAllButton"))));
    QTRY_COMPARE_WITH_TIMEOUT(pageList("convertingList")->property("count").toInt(), 0, 120000);
    QMetaObject::invokeMethod(page(), "selectTab", Q_ARG(QVariant, 1));
    QTRY_COMPARE_WITH_TIMEOUT(pageList("finishedList")->property("count").toInt(), cases, 10000);
    for (const Case& c : kCases) {
        const QString id =
            row("finishedList", QLatin1String(c.name)).value(QStringLiteral("id")).toString();
        QVERIFY2(!id.isEmpty(), c.name);
        const QString rowName = QStringLiteral("convertFinishedRow_") + id;
        QTRY_COMPARE_WITH_TIMEOUT(lineText(rowName, QStringLiteral("finishedBitrate")),
                                  QString::fromUtf8(c.shown), 5000);
        const QString mp3 = QDir(folder).filePath(QLatin1String(c.name) + QStringLiteral(".mp3"));
        const double made = probedBitrate(mp3);
        const double shown = shownBitrate(QString::fromUtf8(c.shown));
        QVERIFY2(qAbs(made - shown) <= shown / 10,
                 qPrintable(QStringLiteral("%1: shown %2, made %3 bit/s")
                                .arg(QLatin1String(c.name), QString::fromUtf8(c.shown))
                                .arg(made)));
    }
}

VVD_NATIVE_TEST_MAIN(TstConvertBitrate, .webEngine = true, .privateBus = true)

#include "tst_convertBitrate.moc"
