// Stand-ins for what a scheduler reaches outside itself: runs whose end a test decides, runs of
// real (stand-in) tools whose end is seen only when the test lets it, and a clock moved by hand.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

#include "childProcess.h"
#include "cmd.h"
#include "db.h"
#include "schedulerSeam.h"
#include "tables.h"
#include "testSupport.h"

// A run that ends when the test says so (or when it is killed).
class ScriptedRun final : public ToolRun {
  public:
    explicit ScriptedRun(YtdlpDownload prepared) : request(std::move(prepared)) {}

    MaybeError start() override {
        std::lock_guard lock(mu_);
        started_ = true;
        return std::nullopt;
    }
    MaybeError wait() override {
        std::unique_lock lock(mu_);
        waiting_ = true;
        cv_.wait(lock, [&] { return ended_; });
        finished_ = true;
        return result_;
    }
    MaybeError kill() override {
        std::lock_guard lock(mu_);
        if (!started_) {
            return Error(ErrorCode::failed, "kill cmd error: cmd is nil");
        }
        if (ended_) {
            return Error(ErrorCode::failed, "os: process already finished");
        }
        killed_ = true;
        end(-1, Error(ErrorCode::failed, "signal: killed"));
        return std::nullopt;
    }
    bool started() const override {
        std::lock_guard lock(mu_);
        return started_;
    }
    bool finished() const override {
        std::lock_guard lock(mu_);
        return finished_;
    }
    int exitCode() const override {
        std::lock_guard lock(mu_);
        return exitCode_;
    }
    const std::string& output() const override { return output_; }

    // The test's side: the run exits by itself. A download that exits with 0 has written its
    // file first, as yt-dlp does.
    void exit(int code, std::string output = "") {
        if (code == 0 && !request.simulate) {
            writeFile(request.path + request.name + "." + request.ext, "media");
        }
        std::lock_guard lock(mu_);
        output_ = std::move(output);
        end(code, code == 0 ? MaybeError()
                            : Error(ErrorCode::failed, "exit status " + std::to_string(code)));
    }
    // Whether the runner waits for the end.
    bool waiting() const {
        std::lock_guard lock(mu_);
        return waiting_;
    }
    bool killed() const {
        std::lock_guard lock(mu_);
        return killed_;
    }

    const YtdlpDownload request;

  private:
    void end(int code, MaybeError result) {
        ended_ = true;
        exitCode_ = code;
        result_ = std::move(result);
        cv_.notify_all();
    }

    mutable std::mutex mu_;
    std::condition_variable cv_;
    bool started_ = false;
    bool waiting_ = false;
    bool ended_ = false;
    bool finished_ = false;
    bool killed_ = false;
    int exitCode_ = -1;
    MaybeError result_;
    std::string output_;
};

// Holds back the runners that wait for runs until the test opens it.
class Gate {
  public:
    void open() {
        std::lock_guard lock(mu_);
        open_ = true;
        cv_.notify_all();
    }
    void pass() {
        std::unique_lock lock(mu_);
        cv_.wait(lock, [&] { return open_; });
    }

  private:
    std::mutex mu_;
    std::condition_variable cv_;
    bool open_ = false;
};

// A child process whose runner sees its end only once `gate` is open: a command can then come
// between the child's exit and the moment its runner notices.
class HeldRun final : public ToolRun {
  public:
    HeldRun(std::shared_ptr<Process> process, Gate& gate)
        : process_(process), child_(std::move(process)), gate_(gate) {}
    MaybeError start() override { return child_.start(); }
    MaybeError wait() override {
        gate_.pass();
        return child_.wait();
    }
    MaybeError kill() override { return child_.kill(); }
    bool started() const override { return child_.started(); }
    bool finished() const override { return child_.finished(); }
    int exitCode() const override { return child_.exitCode(); }
    const std::string& output() const override { return child_.output(); }
    // The child has exited and nobody has waited for it yet.
    bool exitedUnseen() const {
        std::ifstream stat("/proc/" + std::to_string(process_->pid()) + "/stat");
        std::string pid, name, state;
        stat >> pid >> name >> state;
        return state == "Z";
    }

  private:
    std::shared_ptr<Process> process_;
    ChildRun child_;
    Gate& gate_;
};

// Holds the runs of real (stand-in) tools back behind one gate, and remembers the last one.
class HeldRuns {
  public:
    std::shared_ptr<ToolRun> hold(std::shared_ptr<Process> process) {
        auto run = std::make_shared<HeldRun>(std::move(process), gate);
        std::lock_guard lock(mu_);
        last_ = run;
        return run;
    }
    std::shared_ptr<HeldRun> last() {
        std::lock_guard lock(mu_);
        return last_;
    }

    Gate gate;

  private:
    std::mutex mu_;
    std::shared_ptr<HeldRun> last_;
};

// A fresh tovmar.db in a folder of its own, for one test alone.
class OwnDatabase {
  public:
    OwnDatabase() { db.initDB(dir_.path(), databaseTables()); }
    ~OwnDatabase() { db.close(); }
    OwnDatabase(const OwnDatabase&) = delete;
    OwnDatabase& operator=(const OwnDatabase&) = delete;

  private:
    TempDir dir_;  // before db: made first, removed last

  public:
    DB db;
};

class ManualClock final : public Clock {
  public:
    int64_t wallNanos() override { return wall_; }
    int64_t steadyNanos() override { return steady_; }
    void sleepFor(std::chrono::milliseconds pause) override { advance(pause); }
    void advance(std::chrono::nanoseconds by) {
        wall_ += by.count();
        steady_ += by.count();
    }

  private:
    std::atomic<int64_t> wall_{1'700'000'000'000'000'000};
    // A steady clock reads the time since some start, never 0 (the records' "no run" value).
    std::atomic<int64_t> steady_{3'600'000'000'000};
};
