// The Windows side of the platform layer: files, the proxy from the user's Internet settings,
// the drive with the most free space, the shutdown with its privilege, console events as stop
// requests, and child processes in a job object (so that none outlives the server), ended as a
// tree with the job.
#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>

#include "childProcess.h"
#include "paths.h"
#include "textFormat.h"
#include "utils.h"

namespace {

std::wstring widen(std::string_view s) {
    if (s.empty()) {
        return {};
    }
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
    return out;
}

std::string narrow(std::wstring_view s) {
    if (s.empty()) {
        return {};
    }
    int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr,
                        nullptr);
    return out;
}

std::string lastErrorText(DWORD code = GetLastError()) {
    wchar_t* buffer = nullptr;
    DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text = n ? trimString(narrow(std::wstring_view(buffer, n))) : std::to_string(code);
    LocalFree(buffer);
    return text;
}

void printLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
}

// One argument quoted for CreateProcess, as the C runtime splits command lines.
std::wstring quoteArgument(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return arg;
    }
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            out.append(backslashes * 2 + 1, L'\\');
        } else {
            out.append(backslashes, L'\\');
        }
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    out += L'"';
    return out;
}

}  // namespace

MaybeError writeFileAtomic(const std::string& path, std::string_view data, int) {
    std::wstring target = widen(path);
    std::wstring temp = widen(atomicWriteTempPath(path));
    // CREATE_NEW: a temporary name is never shared with another writer.
    HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return Error::withMessage(ErrorCode::failed, "open " + path + ": " + lastErrorText());
    }
    DWORD written = 0;
    bool ok = WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr) &&
              written == data.size() && FlushFileBuffers(file);
    CloseHandle(file);
    if (!ok || !MoveFileExW(temp.c_str(), target.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        Error err = Error::withMessage(ErrorCode::failed, "write " + path + ": " + lastErrorText());
        DeleteFileW(temp.c_str());
        return err;
    }
    return std::nullopt;
}

MaybeError syncFile(std::FILE* file) {
    if (std::fflush(file) != 0 || _commit(_fileno(file)) != 0) {
        return Error::withMessage(ErrorCode::failed, formatText("sync: %s", std::strerror(errno)));
    }
    return std::nullopt;
}

MaybeError createFolders(const std::string& path, int) {
    if (path.empty()) {
        return Error::withMessage(ErrorCode::failed,
                                  "mkdir : The system cannot find the path specified.");
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(widen(path)), ec);
    if (ec && !std::filesystem::is_directory(std::filesystem::path(widen(path)))) {
        return Error::withMessage(ErrorCode::failed, "mkdir " + path + ": " + ec.message());
    }
    return std::nullopt;
}

Result<std::string> executableDir() {
    Result<std::string> result;
    std::wstring buffer(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) {
        result.error = Error::withMessage(ErrorCode::failed, lastErrorText());
        return result;
    }
    buffer.resize(n);
    result.value = dirName(narrow(buffer));
    return result;
}

std::string proxyOfSystem() {
    HKEY key = nullptr;
    LONG rc = RegOpenKeyExW(HKEY_CURRENT_USER,
                            L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", 0,
                            KEY_QUERY_VALUE, &key);
    if (rc != ERROR_SUCCESS) {
        printLine("Failed to open registry key: " + lastErrorText(static_cast<DWORD>(rc)));
        return "";
    }
    std::string proxy;
    DWORD enabled = 0;
    DWORD size = sizeof enabled;
    rc = RegQueryValueExW(key, L"ProxyEnable", nullptr, nullptr, reinterpret_cast<BYTE*>(&enabled),
                          &size);
    if (rc != ERROR_SUCCESS) {
        printLine("Failed to read ProxyEnable value: " + lastErrorText(static_cast<DWORD>(rc)));
    } else if (enabled == 1) {
        wchar_t server[2048] = {};
        DWORD bytes = sizeof server - sizeof(wchar_t);
        rc = RegQueryValueExW(key, L"ProxyServer", nullptr, nullptr,
                              reinterpret_cast<BYTE*>(server), &bytes);
        if (rc != ERROR_SUCCESS) {
            printLine("Failed to read ProxyServer value: " + lastErrorText(static_cast<DWORD>(rc)));
        } else {
            proxy = narrow(server);
        }
    } else {
        printLine("Proxy is not enabled.");
    }
    RegCloseKey(key);
    return proxy;
}

std::string getMaxDrive() {
    std::string best;
    unsigned long long bestFree = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string root = std::string(1, letter) + "://";
        ULARGE_INTEGER available{};
        if (!GetDiskFreeSpaceExW(widen(root).c_str(), &available, nullptr, nullptr)) {
            continue;
        }
        if (available.QuadPart > bestFree) {
            bestFree = available.QuadPart;
            best = root;
        }
    }
    return best;
}

MaybeError shutdownComputer() {
    // A command in TOVMAR_SHUTDOWN_COMMAND stands in for the shutdown, as on every platform.
    if (const char* configured = std::getenv("TOVMAR_SHUTDOWN_COMMAND");
        configured && *configured) {
        std::vector<std::string> words = splitWords(configured);
        if (words.empty()) {
            return Error(ErrorCode::failed, "empty shutdown command");
        }
        std::string program = words.front();
        words.erase(words.begin());
        ProcessRun run = runProcess(program, words, ProcessOutput::Inherit);
        if (run.error) {
            printLine("Failed to initiate reboot: " + run.error->message);
        }
        return run.error;
    }
    HANDLE token = nullptr;
    BOOL ok = OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token);
    if (ok != 1) {
        std::string err = lastErrorText();
        printLine("OpenProcessToken(): " + std::to_string(ok) + " err: " + err);
        return Error(ErrorCode::failed, err);
    }
    TOKEN_PRIVILEGES privileges{};
    ok = LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid);
    if (ok != 1) {
        std::string err = lastErrorText();
        printLine("LookupPrivilegeValue(): " + std::to_string(ok) + " err: " + err);
        CloseHandle(token);
        return Error(ErrorCode::failed, err);
    }
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    ok = AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
    DWORD adjustError = GetLastError();
    CloseHandle(token);
    if (ok != 1) {
        std::string err = lastErrorText(adjustError);
        printLine("AdjustTokenPrivileges() " + std::to_string(ok) + " err: " + err);
        return Error(ErrorCode::failed, err);
    }
    if (adjustError != 0) {
        printLine("GetLastError() " + std::to_string(adjustError));
        return Error(ErrorCode::failed, lastErrorText(adjustError));
    }
    if (ExitWindowsEx(EWX_POWEROFF | EWX_FORCEIFHUNG, 0x30000) != 1) {
        std::string err = lastErrorText();
        printLine("Failed to initiate reboot: " + err);
        return Error(ErrorCode::failed, err);
    }
    return std::nullopt;
}

bool writeToDescriptor(int fd, std::string_view data) {
    HANDLE handle = GetStdHandle(fd == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    while (!data.empty()) {
        DWORD written = 0;
        if (!WriteFile(handle, data.data(), static_cast<DWORD>(data.size()), &written, nullptr) ||
            written == 0) {
            return false;
        }
        data.remove_prefix(written);
    }
    return true;
}

std::string executableName(std::string_view name) {
    return std::string(name) + ".exe";
}

namespace {

std::function<void()> gOnStop;
std::atomic<bool> gStopPosted{false};

// Runs on a thread the system starts for the console event; only posts the stop.
BOOL WINAPI onConsoleEvent(DWORD) {
    if (gOnStop && !gStopPosted.exchange(true)) {
        gOnStop();
    }
    return TRUE;
}

}  // namespace

void prepareStopSignals() {}

void watchStopSignals(std::function<void()> onStop) {
    gOnStop = std::move(onStop);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void removeEnvironmentVariable(const char* name) {
    _putenv_s(name, "");
}

std::tm localTime(std::time_t t) {
    std::tm tm{};
    localtime_s(&tm, &t);
    return tm;
}

std::FILE* openPrivateFile(const std::string& path, std::string_view mode) {
    return _wfopen(widen(path).c_str(), widen(std::string(mode) + "N").c_str());
}

std::FILE* createNewFile(const std::string& path) {
    HANDLE handle = CreateFileW(widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = GetLastError() == ERROR_FILE_EXISTS ? EEXIST : EACCES;
        return nullptr;
    }
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd == -1) {
        CloseHandle(handle);
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "wb");
    if (!file) {
        _close(fd);
    }
    return file;
}

void setFileMode(std::FILE*, int) {}

Result<void*> loadLibrary(const std::string& name) {
    Result<void*> result;
    // The program's folder and the system's only: a DLL of that name in the current folder
    // is never loaded.
    HMODULE module =
        LoadLibraryExW(widen(name).c_str(), nullptr,
                       LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) {
        result.error = Error::withMessage(ErrorCode::failed, name + ": " + lastErrorText());
        return result;
    }
    result.value = reinterpret_cast<void*>(module);
    return result;
}

void* librarySymbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

uint64_t raiseDescriptorLimit() {
    // Sockets are handles on Windows, not bound by the C runtime's descriptor table.
    return 16384;
}

Result<std::string> moveAside(const std::string& path) {
    Result<std::string> result;
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_s(&utc, &now);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string base = path + ".damaged-" + stamp;
    for (int n = 0; n < 1000; ++n) {
        std::string target = n == 0 ? base : base + "-" + std::to_string(n);
        // Without MOVEFILE_REPLACE_EXISTING an existing file of that name is never replaced.
        if (MoveFileExW(widen(path).c_str(), widen(target).c_str(), MOVEFILE_WRITE_THROUGH)) {
            result.value = target;
            return result;
        }
        DWORD code = GetLastError();
        if (code != ERROR_ALREADY_EXISTS && code != ERROR_FILE_EXISTS) {
            result.error = Error::withMessage(ErrorCode::failed,
                                              "rename " + path + ": " + lastErrorText(code));
            return result;
        }
    }
    result.error = Error::withMessage(ErrorCode::failed, "rename " + path + ": file exists");
    return result;
}

bool writable(const std::string& path) {
    return _waccess(widen(path).c_str(), 2) == 0;
}

RegularFile openRegularFile(const std::string& path, char mode, int permissions) {
    (void)permissions;
    RegularFile result;
    std::error_code ec;
    std::filesystem::file_status st = std::filesystem::status(widen(path), ec);
    if (!ec && std::filesystem::exists(st) && !std::filesystem::is_regular_file(st)) {
        result.notRegular = true;
        result.error =
            Error::withMessage(ErrorCode::failed, "open " + path + ": not a regular file");
        return result;
    }
    const wchar_t* stdioMode = mode == 'a' ? L"abN" : mode == 'w' ? L"wbN" : L"rbN";
    result.file = _wfopen(widen(path).c_str(), stdioMode);
    if (!result.file) {
        result.error = Error::withMessage(
            ErrorCode::failed, "open " + path + ": " + std::string(std::strerror(errno)));
    }
    return result;
}

std::vector<std::string> removeWriteLeftovers(const std::string& path) {
    std::vector<std::string> removed;
    std::error_code ec;
    std::filesystem::directory_iterator it(std::filesystem::path(widen(dirName(path))), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = narrow(it->path().filename().wstring());
        std::error_code typeError;
        if (!isAtomicWriteLeftover(name, path) || !it->is_regular_file(typeError)) {
            continue;
        }
        if (DeleteFileW(it->path().wstring().c_str())) {
            removed.push_back(joinPath(dirName(path), name));
        }
    }
    return removed;
}

std::string machineIdentity() {
    wchar_t guid[64] = {};
    DWORD size = sizeof guid;
    std::string id;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", L"MachineGuid",
                     RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, guid,
                     &size) == ERROR_SUCCESS) {
        id = narrow(guid);
    }
    return machineIdentityFrom(id, "windows");
}

// Child processes.

MaybeError Process::start() {
    std::lock_guard lock(mu_);
    if (pid_ > 0) {
        return Error(ErrorCode::failed, "exec: already started");
    }
    std::wstring commandLine = quoteArgument(widen(program_));
    for (const std::string& arg : args_) {
        commandLine += L" " + quoteArgument(widen(arg));
    }
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    bool capture = mode_ == ProcessOutput::Capture || mode_ == ProcessOutput::CaptureMerged;
    if (capture) {
        if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
            return Error(ErrorCode::failed, "pipe: " + lastErrorText());
        }
        SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    }
    HANDLE nul =
        CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (mode_ != ProcessOutput::Inherit) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = nul;
        startup.hStdOutput = capture ? writeEnd : nul;
        startup.hStdError = mode_ == ProcessOutput::CaptureMerged ? writeEnd : nul;
    }
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    PROCESS_INFORMATION info{};
    std::wstring dir = widen(workDir_);
    BOOL created = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                                  CREATE_NO_WINDOW | CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT,
                                  nullptr, dir.empty() ? nullptr : dir.c_str(), &startup, &info);
    DWORD createError = GetLastError();
    CloseHandle(nul);
    if (writeEnd) {
        CloseHandle(writeEnd);
    }
    if (!created) {
        if (readEnd) {
            CloseHandle(readEnd);
        }
        CloseHandle(job);
        return Error(ErrorCode::failed, "exec: " + program_ + ": " + lastErrorText(createError));
    }
    AssignProcessToJobObject(job, info.hProcess);
    ResumeThread(info.hThread);
    CloseHandle(info.hThread);
    pid_ = info.dwProcessId;
    handle_ = reinterpret_cast<intptr_t>(info.hProcess);
    job_ = reinterpret_cast<intptr_t>(job);
    outPipe_ = capture ? reinterpret_cast<intptr_t>(readEnd) : -1;
    return std::nullopt;
}

MaybeError Process::wait() {
    HANDLE process = nullptr;
    HANDLE pipe = nullptr;
    {
        std::lock_guard lock(mu_);
        if (pid_ <= 0) {
            return Error(ErrorCode::failed, "exec: not started");
        }
        process = reinterpret_cast<HANDLE>(handle_);
        if (outPipe_ != -1) {
            pipe = reinterpret_cast<HANDLE>(outPipe_);
            outPipe_ = -1;
        }
    }
    startWatchdog();
    bool overflow = false;
    if (pipe) {
        char buf[65536];
        DWORD n = 0;
        while (ReadFile(pipe, buf, sizeof buf, &n, nullptr) && n > 0) {
            if (!overflow && !keepOutput(buf, n)) {
                overflow = true;
                (void)kill();
            }
        }
        CloseHandle(pipe);
    }
    WaitForSingleObject(process, INFINITE);
    stopWatchdog();
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    {
        std::lock_guard lock(mu_);
        reaped_ = true;
        exitCode_ = static_cast<int>(code);
    }
    if (std::string reason = watchdogReason(); !reason.empty()) {
        return Error(ErrorCode::failed, reason);
    }
    if (overflow) {
        return Error(ErrorCode::failed,
                     "output exceeds " + std::to_string(outputLimit_) + " bytes");
    }
    if (code == 0) {
        return std::nullopt;
    }
    return Error(ErrorCode::failed, "exit status " + std::to_string(code));
}

MaybeError Process::kill() {
    int64_t pid = 0;
    {
        std::lock_guard lock(mu_);
        if (pid_ <= 0) {
            return Error(ErrorCode::failed, "kill cmd error: cmd is nil");
        }
        if (reaped_) {
            return Error(ErrorCode::failed, "os: process already finished");
        }
        pid = pid_;
        // The child and whatever it started are in its job: ending the job ends the tree.
        if (job_ && TerminateJobObject(reinterpret_cast<HANDLE>(job_), 1)) {
            return std::nullopt;
        }
    }
    Process taskkill("taskkill", {"/T", "/F", "/PID", std::to_string(pid)}, ProcessOutput::Discard);
    if (MaybeError err = taskkill.run()) {
        return Error(ErrorCode::failed, err->message);
    }
    return std::nullopt;
}

Process::~Process() {
    std::lock_guard lock(mu_);
    if (outPipe_ != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(outPipe_));
    }
    if (handle_) {
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
    }
    if (job_) {
        CloseHandle(reinterpret_cast<HANDLE>(job_));  // kills what is left in the job
    }
}

void Process::reap(int status) {
    reaped_ = true;
    exitCode_ = status;
}

#endif  // _WIN32
