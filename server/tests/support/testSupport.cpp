/*
 * Gives the tests their temporary folders, file helpers, bounded polling and the record of fake
 * tool calls, and translates paths between this machine and a Windows build under wine.
 * windowsBuildUnderTest is the switch behind the translation: while it is empty, hostPath and
 * serverPath return their input. The file helpers report no errors, so a test sees a failed read
 * as empty text.
 */
#include "testSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

const std::string& windowsBuildUnderTest() {
    // Read once, at the first call; changing the variable later has no effect.
    static const std::string dir = [] {
        const char* value = std::getenv("TOVMAR_TEST_WINDOWS_BIN");
        return std::string(value ? value : "");
    }();
    return dir;
}

std::string hostPath(std::string_view reported) {
    std::string path(reported);
    if (windowsBuildUnderTest().empty()) {
        return path;
    }
    if (path.size() >= 2 && (path[0] == 'Z' || path[0] == 'z') && path[1] == ':') {
        path.erase(0, 2);
    }
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string serverPath(const std::string& path) {
    // Only absolute paths are translated; a relative or empty one passes unchanged.
    if (windowsBuildUnderTest().empty() || path.empty() || path[0] != '/') {
        return path;
    }
    std::string windows = "Z:" + path;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return windows;
}

TempDir::TempDir() {
    // mkdtemp's way on every platform: a random name, created only when it did not exist, and
    // readable by its owner alone.
    static std::mt19937_64 random{std::random_device{}()};
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "tovmar-test-";
        for (int i = 0; i < 6; ++i) {
            // The subtracted 1 leaves out the closing NUL, so the index runs from 0 to 61.
            name += kLetters[random() % (sizeof kLetters - 1)];
        }
        fs::path dir = fs::temp_directory_path() / name;
        std::error_code ec;
        if (fs::create_directory(dir, ec)) {
            fs::permissions(dir, fs::perms::owner_all, ec);
            path_ = dir.string();
            return;
        }
    }
    throw std::runtime_error("no temporary folder could be made");
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have taken rights from the folder, which would block the removal. The error code
    // keeps the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
             std::chrono::milliseconds interval) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(interval);
    }
    // One last look after the deadline: a condition met during the final sleep still counts, and a
    // timeout of 0 checks once.
    return condition();
}

std::string fakeTool() {
    return TOVMAR_FAKE_TOOL;
}
std::string sourceDir() {
    return TOVMAR_SOURCE_DIR;
}

std::vector<std::vector<std::string>> fakeCalls(const std::string& dir, const std::string& tool) {
    std::vector<std::vector<std::string>> calls;
    std::istringstream lines(readFile(dir + "/" + tool + ".calls"));
    std::string line;
    while (std::getline(lines, line)) {
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        // Lines that are not a JSON array are skipped, such as one only half written so far.
        if (parsed.is_array()) {
            calls.push_back(parsed.get<std::vector<std::string>>());
        }
    }
    return calls;
}
