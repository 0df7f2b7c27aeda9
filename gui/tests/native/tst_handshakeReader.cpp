// The port line the server prints: complete lines only, the first announcement only.

#include <QTest>

#include "handshakeReader.h"
#include "testSupport.h"

// Hands byte pieces to a HandshakeReader as separate reads would deliver them, and checks which
// piece yields the port. The reader keeps unfinished text between calls to feed, which returns a
// value only for the piece that completes a valid line. After that announced() is true and later
// port lines are ignored.
class HandshakeReaderTest : public QObject {
    Q_OBJECT

  private slots:
    void handshake_data();
    void handshake();
    void handshakeAnnouncedOnce();
};

void HandshakeReaderTest::handshake_data() {
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QString>("port");     // "" when no port is announced
    QTest::addColumn<int>("announcedAt");  // index of the piece that completes the line
    using Pieces = QList<QByteArray>;
    QTest::newRow("line feed") << Pieces{":*port*:18080:\n"} << "18080" << 0;
    QTest::newRow("carriage return and line feed") << Pieces{":*port*:18080:\r\n"} << "18080" << 0;
    QTest::newRow("prefix before the first colon") << Pieces{"x:*port*:18080:\n"} << "" << -1;
    // Split at its colons this line gives two parts, while a valid ":*port*:18080:" gives four,
    // the first and last of them empty.
    QTest::newRow("two pieces") << Pieces{"*port*:18080\n"} << "" << -1;
    QTest::newRow("text after the last colon") << Pieces{":*port*:18080:x\n"} << "" << -1;
    QTest::newRow("not a port number") << Pieces{":*port*:abc:\n"} << "" << -1;
    // 65535 is the highest TCP port.
    QTest::newRow("port out of range") << Pieces{":*port*:70000:\n"} << "" << -1;
    // Without a line end the text may still be growing, so nothing is announced even though it
    // looks complete.
    QTest::newRow("no line end yet") << Pieces{":*port*:18080:"} << "" << -1;
    // The first three pieces already spell the whole announcement, but only the line feed at index
    // 3 releases it.
    QTest::newRow("split across reads") << Pieces{":*po", "rt*:180", "80:", "\n"} << "18080" << 3;
    // Ordinary log text that mentions ports must not match; the port comes from the second piece,
    // index 1.
    QTest::newRow("output before the line")
        << Pieces{"Port: 18080 is already in use\nPort: 18081 is available\n", ":*port*:18081:\n"}
        << "18081" << 1;
    QTest::newRow("line and more output in one read")
        << Pieces{"log\n:*port*:18082:\nServer(v1.0.2) (http://localhost:18082) started.\n"}
        << "18082" << 0;
}

void HandshakeReaderTest::handshake() {
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QString, port);
    QFETCH(int, announcedAt);
    HandshakeReader reader;
    for (int i = 0; i < pieces.size(); ++i) {
        const std::optional<QString> result = reader.feed(pieces[i]);
        if (i == announcedAt) {
            QCOMPARE(result.value_or(QString()), port);
        } else {
            // When announcedAt is -1 this branch runs for every piece, so a row without a port
            // requires silence throughout.
            QVERIFY2(!result, qPrintable(QStringLiteral("announced at piece %1").arg(i)));
        }
    }
    QCOMPARE(reader.announced(), announcedAt >= 0);
}

void HandshakeReaderTest::handshakeAnnouncedOnce() {
    HandshakeReader reader;
    // Both lines arrive in one read and the first one wins. The call below checks that a later
    // read cannot replace it.
    QCOMPARE(reader.feed(":*port*:18080:\n:*port*:18090:\n").value_or(QString()),
             QStringLiteral("18080"));
    QVERIFY(!reader.feed(":*port*:18091:\n"));
}

VVD_NATIVE_TEST_MAIN(HandshakeReaderTest)

#include "tst_handshakeReader.moc"
