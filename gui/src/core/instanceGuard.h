// Single-instance guard: one running copy per user.
#pragma once

#include <QString>

#include <memory>

#ifdef Q_OS_WIN
#include <QSharedMemory>
#else
#include <QLockFile>
#endif

class LauncherMutex {
  public:
    enum class Result {
        FirstInstance,
        AlreadyRunning,  // another copy holds the guard
        Failed,          // the guard could not be created at all
    };

    // `directory` holds the lock file on POSIX; empty means the user's runtime folder.
    explicit LauncherMutex(const QString& applicationName, const QString& directory = QString());
    ~LauncherMutex();
    LauncherMutex(const LauncherMutex&) = delete;
    LauncherMutex& operator=(const LauncherMutex&) = delete;

    Result acquire();
    bool isFirstInstance() const { return firstInstance_; }
    // Gives the guard up early (before a restart, or when the interface asks for it).
    void release();

    QString name() const { return name_; }
    QString lockFilePath() const;

  private:
    QString name_;
    QString directory_;
    bool firstInstance_ = false;
#ifdef Q_OS_WIN
    QSharedMemory sharedMemory_;
    void* mutex_ = nullptr;
#else
    std::unique_ptr<QLockFile> lock_;
#endif
};
