#pragma once

// The media server of the window's end-to-end tests, shared by the smoke test programs.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

// The media server of the server tests (fixtures/mediaServer.py) on the generated media.
class MediaServer {
  public:
    // Serves the generated media, or the files of `root` (nothing generated then); `log`
    // records the requests.
    bool start(const QString& root = QString(), const QString& log = QString()) {
        const QString fixtures = QStringLiteral(VVD_SOURCE_DIR "/server/tests/fixtures/");
        const QString media = root.isEmpty() ? QStringLiteral(VVD_MEDIA_DIR) : root;
        if (root.isEmpty() &&
            QProcess::execute(QStringLiteral("python3"),
                              {fixtures + QStringLiteral("makeMedia.py"), media}) != 0) {
            return false;
        }
        QStringList arguments{fixtures + QStringLiteral("mediaServer.py"), QStringLiteral("--root"),
                              media, QStringLiteral("--port"), QStringLiteral("0")};
        if (!log.isEmpty()) {
            arguments << QStringLiteral("--log") << log;
        }
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("python3"), arguments);
        if (!process_.waitForStarted(10000)) {
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        while (!process_.canReadLine() && timer.elapsed() < 20000) {
            process_.waitForReadyRead(500);
        }
        port_ = QString::fromLatin1(process_.readLine()).trimmed().toInt();
        return port_ > 0;
    }
    ~MediaServer() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    int port() const { return port_; }
    QString url(const QString& path, int rate = 0) const {
        const QString prefix = rate > 0 ? QStringLiteral("/rate/%1").arg(rate) : QString();
        return QStringLiteral("http://127.0.0.1:%1%2/%3").arg(port_).arg(prefix, path);
    }

  private:
    QProcess process_;
    int port_ = 0;
};
