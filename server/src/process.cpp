/*
 * Runs an external program and holds its state and captured output. run() starts it and then
 * waits, while the accessors read the run's state under mu_. runProcess() does one whole run in a
 * single call, for callers that need only the error and the output.
 */
#include "process.h"

Process::Process(std::string program, std::vector<std::string> args, ProcessOutput output)
    : program_(std::move(program)), args_(std::move(args)), mode_(output) {}

MaybeError Process::run() {
    if (MaybeError err = start()) {
        return err;
    }
    return wait();
}

// A limit of 0 means no limit. With a limit of 10 and 8 bytes held, a chunk of 5 keeps its first 2
// bytes and returns false, on which wait() ends the run.
bool Process::keepOutput(const char* data, size_t size) {
    if (outputLimit_ > 0 && output_.size() + size > outputLimit_) {
        output_.append(data, outputLimit_ - output_.size());
        return false;
    }
    output_.append(data, size);
    return true;
}

std::string Process::commandLine() const {
    std::string line = program_;
    for (const std::string& arg : args_) {
        line += ' ';
        line += arg;
    }
    return line;
}

bool Process::started() const {
    std::lock_guard lock(mu_);
    return pid_ > 0;
}

bool Process::finished() const {
    std::lock_guard lock(mu_);
    return reaped_;
}

int Process::exitCode() const {
    std::lock_guard lock(mu_);
    return exitCode_;
}

int64_t Process::pid() const {
    std::lock_guard lock(mu_);
    return pid_;
}

ProcessRun runProcess(const std::string& program, const std::vector<std::string>& args,
                      ProcessOutput output) {
    Process process(program, args, output);
    ProcessRun result;
    result.error = process.run();
    result.output = process.output();
    return result;
}

MaybeError killCmd(Process* cmd) {
    if (cmd == nullptr || !cmd->started()) {
        return Error(10, "kill cmd error: cmd is nil");
    }
    return cmd->kill();
}
