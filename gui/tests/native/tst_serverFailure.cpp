// The output kept from a server that could not start, and the reason text built from it.

#include <QCoreApplication>
#include <QTest>

#include "serverFailure.h"

// Feeds OutputTail with chunks of printed text and ServerFailure with the facts of a failed start,
// and compares the resulting texts exactly. OutputTail keeps the end of a stream within a byte
// limit; ServerFailure::reason() puts one of two output texts in front of a sentence on how the
// process ended. The two are tested apart: the failure rows set their output texts directly
// instead of passing them through a tail.
class ServerFailureTest : public QObject {
    Q_OBJECT

  private slots:
    void outputTail_data() {
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QString>("expected");
        // The 26 bytes fit into 64, so no line is lost. Blanks are removed at both ends, including
        // the indent of the first line, but the line break inside stays.
        QTest::newRow("short output kept whole, trimmed")
            << 64 << QList<QByteArray>{"  first line\n", "second line\n\n"}
            << QStringLiteral("first line\nsecond line");
        // The chunks add up to 11 + 11 + 5 = 27 bytes. The last 16 are exactly the "b" line and
        // the "c" line with their line breaks, so the "b" line is still whole and is kept.
        QTest::newRow("over the bound: only whole last lines")
            << 16 << QList<QByteArray>{"aaaaaaaaaa\n", "bbbbbbbbbb\n", "cccc\n"}
            << QStringLiteral("bbbbbbbbbb\ncccc");
        // There is no line break to cut at, so the last 8 of the 16 bytes are kept.
        QTest::newRow("one long line is cut, not dropped")
            << 8 << QList<QByteArray>{"0123456789abcdef"} << QStringLiteral("89abcdef");
        QTest::newRow("nothing printed") << 16 << QList<QByteArray>{} << QString();
    }

    void outputTail() {
        QFETCH(int, maxBytes);
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QString, expected);
        OutputTail tail(maxBytes);
        for (const QByteArray& chunk : chunks) {
            tail.append(chunk);
        }
        QCOMPARE(tail.text(), expected);
    }

    void failureReason_data() {
        // The kind travels as an int, which needs no meta type declaration for the enum; the test
        // casts it back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("startError");
        QTest::addColumn<QString>("errorOutput");
        QTest::addColumn<QString>("standardOutput");
        QTest::addColumn<QString>("expected");
        QTest::newRow("could not be started")
            << int(ServerFailure::Kind::FailedToStart) << 0 << QStringLiteral("No such file")
            << QString() << QString()
            << QStringLiteral("tovmar could not be started: No such file");
        // When both outputs have text, only the error output is shown: "usage" does not appear in
        // the result.
        QTest::newRow("error output first")
            << int(ServerFailure::Kind::Exited) << 2 << QString()
            << QStringLiteral("flag provided but not defined: -x") << QStringLiteral("usage")
            << QStringLiteral(
                   "flag provided but not defined: -x\n\n"
                   "tovmar ended with exit code 2 before it was ready.");
        QTest::newRow("ordinary output when the error output is empty")
            << int(ServerFailure::Kind::Exited) << 1 << QString() << QString()
            << QStringLiteral("Failed to start HTTP server: address in use")
            << QStringLiteral(
                   "Failed to start HTTP server: address in use\n\n"
                   "tovmar ended with exit code 1 before it was ready.");
        // Of the seven lines l1 and l2 are dropped, which leaves l3 to l6 and the failure line.
        // The end of a log is where the cause stands.
        QTest::newRow("only the last five lines of the log")
            << int(ServerFailure::Kind::Exited) << 1 << QString() << QString()
            << QStringLiteral("l1\nl2\nl3\nl4\nl5\nl6\nFailed to start HTTP server")
            << QStringLiteral(
                   "l3\nl4\nl5\nl6\nFailed to start HTTP server\n\n"
                   "tovmar ended with exit code 1 before it was ready.");
        // For a crash the number 9 is not mentioned, and without any output the sentence stands
        // alone, with no empty lines before it.
        QTest::newRow("killed, silent")
            << int(ServerFailure::Kind::Crashed) << 9 << QString() << QString() << QString()
            << QStringLiteral("tovmar stopped unexpectedly before it was ready.");
    }

    void failureReason() {
        QFETCH(int, kind);
        QFETCH(int, exitCode);
        QFETCH(QString, startError);
        QFETCH(QString, errorOutput);
        QFETCH(QString, standardOutput);
        QFETCH(QString, expected);
        ServerFailure failure;
        failure.kind = static_cast<ServerFailure::Kind>(kind);
        failure.exitCode = exitCode;
        failure.startError = startError;
        failure.errorOutput = errorOutput;
        failure.standardOutput = standardOutput;
        QCOMPARE(failure.reason(), expected);
    }
};

QTEST_GUILESS_MAIN(ServerFailureTest)

#include "tst_serverFailure.moc"
