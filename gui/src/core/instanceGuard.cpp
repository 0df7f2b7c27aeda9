#include "instanceGuard.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

LauncherMutex::LauncherMutex(const QString& applicationName, const QString& directory)
    : name_(QStringLiteral("Orlaxis_") + applicationName + QStringLiteral("_Lancher")),
      directory_(directory)
#ifdef Q_OS_WIN
      ,
      sharedMemory_(QStringLiteral("myAppInstance"))
#endif
{
}

LauncherMutex::~LauncherMutex() {
    release();
}

QString LauncherMutex::lockFilePath() const {
    QString dir = directory_;
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    }
    return QDir(dir).filePath(name_ + QStringLiteral(".lock"));
}

#ifdef Q_OS_WIN

LauncherMutex::Result LauncherMutex::acquire() {
    if (sharedMemory_.attach()) {
        qDebug() << "Another instance is already running";
        return Result::AlreadyRunning;
    }
    if (!sharedMemory_.create(1)) {
        qDebug() << "Unable to create shared memory segment";
        return Result::Failed;
    }
    qDebug() << "mutext name:" << name_;
    mutex_ = CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(name_.utf16()));
    const DWORD error = GetLastError();
    if (mutex_ == nullptr || error == ERROR_ALREADY_EXISTS || error == ERROR_ACCESS_DENIED) {
        release();
        return Result::AlreadyRunning;
    }
    firstInstance_ = true;
    return Result::FirstInstance;
}

void LauncherMutex::release() {
    if (mutex_ != nullptr) {
        CloseHandle(mutex_);
        mutex_ = nullptr;
    }
    if (sharedMemory_.isAttached()) {
        sharedMemory_.detach();
    }
    firstInstance_ = false;
}

#else

// A shared-memory segment outlives a crashed owner on Linux and would keep the user out until
// the next boot; a lock file names its owner's pid, so a lock left by a dead process is taken
// over at once.
LauncherMutex::Result LauncherMutex::acquire() {
    const QString path = lockFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    qDebug() << "mutext name:" << name_;
    lock_ = std::make_unique<QLockFile>(path);
    // A live owner is never considered stale, however old its lock.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        firstInstance_ = true;
        return Result::FirstInstance;
    }
    const QLockFile::LockError error = lock_->error();
    lock_.reset();
    if (error == QLockFile::LockFailedError) {
        qDebug() << "Another instance is already running";
        return Result::AlreadyRunning;
    }
    qDebug() << "Unable to create the single-instance lock" << path;
    return Result::Failed;
}

void LauncherMutex::release() {
    lock_.reset();  // unlocks and removes the file
    firstInstance_ = false;
}

#endif
