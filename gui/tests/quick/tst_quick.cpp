// Runs the QML tests of tests/quick, which need no server. Every test file gets a fresh engine
// prepared by the program's own registration. A binding loop, a ReferenceError or a TypeError
// reported while the tests run fails the run, even when every check of the file passed: the
// test function that was running fails at once, and a problem reported between functions (a
// binding evaluated late) fails the run at its end.
//
// Problems are taken from two sources: a message handler and the engine's warnings signal. The
// test framework puts its own handler in place when its logging starts, which happens after the
// first file's engine exists, so the handler alone would miss the first file.

#include <QCoreApplication>
#include <QMutex>
#include <QQmlEngine>
#include <QQmlError>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QtQuickTest>

#include <cstdio>
#include <cstdlib>

#include "qmlRegistration.h"
#include "testSupport.h"
#include "translator.h"

namespace {

QMutex gMutex;
QtMessageHandler gPrevious = nullptr;
QStringList gProblems;
QSet<QString> gSeen;

bool isProblem(const QString& text) {
    static const QRegularExpression problem(
        QStringLiteral("Binding loop detected|ReferenceError|TypeError"));
    return problem.match(text).hasMatch();
}

// Records a problem once (both sources report most of them) and fails the running function.
void report(const QString& text, const char* file, int line) {
    {
        QMutexLocker lock(&gMutex);
        if (gSeen.contains(text)) {
            return;
        }
        gSeen.insert(text);
        gProblems.append(text);
    }
    if (QTest::currentTestFunction() != nullptr) {
        QTest::qFail(qPrintable(text), file, line);
    }
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (isProblem(text)) {
        report(text, context.file != nullptr ? context.file : "", context.line);
    }
    if (gPrevious != nullptr) {
        gPrevious(type, context, text);
    }
}

// Puts the watch on top of the test framework's own handler, which replaces the one found when
// its logging starts.
void installWatch() {
    const QtMessageHandler replaced = qInstallMessageHandler(watch);
    if (replaced != watch) {
        gPrevious = replaced;
    }
}

}  // namespace

class Setup : public QObject {
    Q_OBJECT
  public slots:
    void applicationAvailable() {
        prepareTestSandbox();
        QCoreApplication::setOrganizationName(QStringLiteral("Orlaxis"));
        QCoreApplication::setApplicationName(QStringLiteral("Valdrin Video Downloader"));
        installWatch();
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        registerQmlTypes(*engine);
        // As the program does: the English catalogue gives the plural forms and the units.
        Translator::instance()->loadLanguage(QStringLiteral("English"));
        installWatch();
        connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings) {
                const QString text = warning.toString();
                if (isProblem(text)) {
                    report(text, "", 0);
                }
            }
        });
    }

    void cleanupTestCase() {
        QMutexLocker lock(&gMutex);
        if (gProblems.isEmpty()) {
            return;
        }
        std::fprintf(stderr, "FAIL: %d QML problem(s) reported during the run:\n",
                     static_cast<int>(gProblems.size()));
        for (const QString& problem : qAsConst(gProblems)) {
            std::fprintf(stderr, "  %s\n", qPrintable(problem));
        }
        std::fflush(stderr);
        std::_Exit(1);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_quick, Setup)

#include "tst_quick.moc"
