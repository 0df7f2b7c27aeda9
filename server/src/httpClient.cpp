#include "httpClient.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "debuger.h"
#include "textFormat.h"
#include "utils.h"

namespace {

// libcurl, and what it brings with it (TLS, Kerberos, LDAP, SSH, ...), is loaded when the update
// service is first asked, not at start: linked in, it more than doubled the server's memory.
struct Libcurl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_share_init) share_init = nullptr;
    decltype(&curl_share_setopt) share_setopt = nullptr;
    decltype(&curl_share_cleanup) share_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_cleanup) url_cleanup = nullptr;
    decltype(&curl_url_set) url_set = nullptr;
    decltype(&curl_url_get) url_get = nullptr;
    decltype(&curl_free) free = nullptr;
    std::string error;  // why it could not be loaded; empty when it was
};

// The name of the library: Debian's, or, beside tovmar.exe, curl's own Windows build.
#ifdef _WIN32
constexpr const char* kLibcurlName = "libcurl-x64.dll";
#else
constexpr const char* kLibcurlName = "libcurl.so.4";
#endif

template <class F>
bool bind(void* library, const char* name, F& target) {
    target = reinterpret_cast<F>(librarySymbol(library, name));
    return target != nullptr;
}

const Libcurl& libcurl() {
    static const Libcurl loaded = [] {
        Libcurl lib;
        Result<void*> library = loadLibrary(kLibcurlName);
        if (library.error) {
            lib.error = library.error->message;
            return lib;
        }
        bool ok = bind(library.value, "curl_global_init", lib.global_init) &&
                  bind(library.value, "curl_easy_init", lib.easy_init) &&
                  bind(library.value, "curl_easy_cleanup", lib.easy_cleanup) &&
                  bind(library.value, "curl_share_init", lib.share_init) &&
                  bind(library.value, "curl_share_setopt", lib.share_setopt) &&
                  bind(library.value, "curl_share_cleanup", lib.share_cleanup) &&
                  bind(library.value, "curl_easy_setopt", lib.easy_setopt) &&
                  bind(library.value, "curl_easy_perform", lib.easy_perform) &&
                  bind(library.value, "curl_easy_getinfo", lib.easy_getinfo) &&
                  bind(library.value, "curl_easy_strerror", lib.easy_strerror) &&
                  bind(library.value, "curl_slist_append", lib.slist_append) &&
                  bind(library.value, "curl_slist_free_all", lib.slist_free_all) &&
                  bind(library.value, "curl_url", lib.url) &&
                  bind(library.value, "curl_url_cleanup", lib.url_cleanup) &&
                  bind(library.value, "curl_url_set", lib.url_set) &&
                  bind(library.value, "curl_url_get", lib.url_get) &&
                  bind(library.value, "curl_free", lib.free);
        if (!ok) {
            lib = Libcurl{};
            lib.error = std::string(kLibcurlName) + " lacks a function this program needs";
        } else if (lib.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            lib = Libcurl{};
            lib.error = "libcurl could not be initialised";
        }
        return lib;
    }();
    return loaded;
}

}  // namespace

namespace {

struct CurlDeleter {
    void operator()(CURL* curl) const { libcurl().easy_cleanup(curl); }
    void operator()(curl_slist* list) const { libcurl().slist_free_all(list); }
    void operator()(CURLU* url) const { libcurl().url_cleanup(url); }
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
template <class T>
using CurlPtr = std::unique_ptr<T, CurlDeleter>;

// A new handle, or none when libcurl could not be loaded (the reason is logged once).
CurlPtr<CURL> newHandle() {
    const Libcurl& lib = libcurl();
    if (!lib.error.empty()) {
        static std::once_flag logged;
        std::call_once(logged, [&] { debug("HTTP client unavailable: %v", lib.error); });
        return nullptr;
    }
    return CurlPtr<CURL>(lib.easy_init());
}

// What every request of this client does: HTTPS only, also after redirects; the peer's
// certificate and name verified against the system store or TOVMAR_CA_BUNDLE; no signals (the
// client runs on request threads). Proxies come from the environment, libcurl's default.
void secureDefaults(CURL* curl, char* errorBuffer) {
    libcurl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    libcurl().easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    libcurl().easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    libcurl().easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    libcurl().easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    libcurl().easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    libcurl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    libcurl().easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    if (const char* bundle = std::getenv("TOVMAR_CA_BUNDLE"); bundle && *bundle) {
        libcurl().easy_setopt(curl, CURLOPT_CAINFO, bundle);
    }
}

// libcurl's own detailed text when it wrote one, else the text of the code.
std::string curlErrorText(CURLcode code, const char* errorBuffer) {
    if (errorBuffer[0] != '\0') {
        return errorBuffer;
    }
    return libcurl().easy_strerror(code);
}

size_t appendToText(char* data, size_t size, size_t count, void* userData) {
    static_cast<std::string*>(userData)->append(data, size * count);
    return size * count;
}

std::string hexText(const unsigned char* bytes, size_t length) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0x0f];
    }
    return out;
}

}  // namespace

Result<std::string> post(const std::string& url, std::string_view data) {
    Result<std::string> result;
    CurlPtr<CURL> curl = newHandle();
    if (!curl) {
        result.error = Error(ErrorCode::failed, "cannot create an HTTP client");
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    secureDefaults(curl.get(), errorBuffer);
    CurlPtr<curl_slist> headers(libcurl().slist_append(nullptr, "Content-Type: application/json"));
    libcurl().easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    libcurl().easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    libcurl().easy_setopt(curl.get(), CURLOPT_POSTFIELDS, data.data());
    libcurl().easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE,
                          static_cast<curl_off_t>(data.size()));
    libcurl().easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, appendToText);
    libcurl().easy_setopt(curl.get(), CURLOPT_WRITEDATA, &result.value);
    CURLcode code = libcurl().easy_perform(curl.get());
    if (code != CURLE_OK) {
        result.value.clear();
        result.error = Error(ErrorCode::failed, curlErrorText(code, errorBuffer));
    }
    return result;
}

namespace {

// Where the first bytes of a ranged GET go; the transfer is ended when more come.
struct FirstBytesSink {
    std::string* bytes = nullptr;
    size_t wanted = 0;

    static size_t write(char* data, size_t size, size_t count, void* userData) {
        auto* sink = static_cast<FirstBytesSink*>(userData);
        size_t length = size * count;
        size_t taken = std::min(length, sink->wanted - sink->bytes->size());
        sink->bytes->append(data, taken);
        // More than was asked for: a server that ignores the range sends the whole file.
        return taken == length ? length : 0;
    }
};

// Every header line of an answer, kept for its Content-Range.
size_t keepHeader(char* data, size_t size, size_t count, void* userData) {
    std::string line(data, size * count);
    std::string lowered = line;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lowered.starts_with("content-range:")) {
        *static_cast<std::string*>(userData) = line.substr(14);
    } else if (lowered.starts_with("http/")) {
        static_cast<std::string*>(userData)->clear();  // a new answer (after a redirect)
    }
    return size * count;
}

// The whole size a Content-Range states ("bytes 0-99/1234" gives 1234); -1 when none.
int64_t rangeTotal(const std::string& range) {
    size_t slash = range.find('/');
    if (slash == std::string::npos) {
        return -1;
    }
    char* end = nullptr;
    long long total = std::strtoll(range.c_str() + slash + 1, &end, 10);
    return end != range.c_str() + slash + 1 && total >= 0 ? total : -1;
}

// The connections of this thread's HEAD requests, kept for its next request to the same host,
// so that the entries of a playlist do not each connect (and greet an https site) anew. Only
// the connections are shared: each request is a handle of its own, with its own cookies.
CURLSH* headConnections() {
    struct ShareDeleter {
        void operator()(CURLSH* share) const { libcurl().share_cleanup(share); }
    };
    thread_local std::unique_ptr<CURLSH, ShareDeleter> share = [] {
        std::unique_ptr<CURLSH, ShareDeleter> made;
        if (libcurl().error.empty()) {
            made.reset(libcurl().share_init());
            if (made) {
                libcurl().share_setopt(made.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
            }
        }
        return made;
    }();
    return share.get();
}

}  // namespace

Result<HeadFacts> headRequest(const std::string& url, const std::string& cookiePath,
                              const std::string& proxy, const std::vector<std::string>& headers,
                              std::chrono::milliseconds limit, size_t firstBytes) {
    Result<HeadFacts> result;
    CurlPtr<CURL> handle = newHandle();
    if (!handle) {
        result.error = Error(ErrorCode::failed, "cannot create an HTTP client");
        return result;
    }
    CURL* curl = handle.get();
    if (CURLSH* connections = headConnections()) {
        libcurl().easy_setopt(curl, CURLOPT_SHARE, connections);
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    secureDefaults(curl, errorBuffer);
    // Media is served over plain http too; redirects may not lead to other schemes.
    libcurl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    libcurl().easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    std::string address = url.substr(0, url.find('#'));
    libcurl().easy_setopt(curl, CURLOPT_URL, address.c_str());
    FirstBytesSink sink{&result.value.firstBytes, firstBytes};
    std::string contentRange;
    std::string range = formatText("0-%d", static_cast<int64_t>(firstBytes) - 1);
    if (firstBytes > 0) {
        libcurl().easy_setopt(curl, CURLOPT_RANGE, range.c_str());
        libcurl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, FirstBytesSink::write);
        libcurl().easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        libcurl().easy_setopt(curl, CURLOPT_HEADERFUNCTION, keepHeader);
        libcurl().easy_setopt(curl, CURLOPT_HEADERDATA, &contentRange);
    } else {
        libcurl().easy_setopt(curl, CURLOPT_NOBODY, 1L);
    }
    libcurl().easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
    if (!cookiePath.empty()) {
        // Read only: libcurl writes a cookie file only when it is given one to write (a jar).
        libcurl().easy_setopt(curl, CURLOPT_COOKIEFILE, cookiePath.c_str());
    }
    if (!proxy.empty()) {
        libcurl().easy_setopt(curl, CURLOPT_PROXY, proxy.c_str());
    }
    CurlPtr<curl_slist> list;
    for (const std::string& header : headers) {
        // The head of the list (the same one once there is one); none when out of memory.
        if (curl_slist* head = libcurl().slist_append(list.get(), header.c_str())) {
            (void)list.release();
            list.reset(head);
        }
    }
    if (list) {
        libcurl().easy_setopt(curl, CURLOPT_HTTPHEADER, list.get());
    }
    CURLcode code = libcurl().easy_perform(curl);
    // Ended by the sink once it had enough: not a failure.
    bool enough =
        code == CURLE_WRITE_ERROR && firstBytes > 0 && result.value.firstBytes.size() == firstBytes;
    if (code != CURLE_OK && !enough) {
        result.error = Error(ErrorCode::failed, curlErrorText(code, errorBuffer));
        return result;
    }
    libcurl().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.value.status);
    char* type = nullptr;
    if (libcurl().easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) {
        std::string text(type);
        text = text.substr(0, text.find(';'));
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        result.value.contentType = std::move(text);
    }
    curl_off_t length = -1;
    if (libcurl().easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) {
        result.value.length = length;
    }
    if (result.value.status == 206) {
        result.value.length = rangeTotal(contentRange);
    }
    return result;
}

bool isHTTPSURL(const std::string& url) {
    if (!libcurl().error.empty()) {
        return false;
    }
    CurlPtr<CURLU> parsed(libcurl().url());
    if (!parsed || libcurl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return false;
    }
    char* scheme = nullptr;
    char* host = nullptr;
    bool ok = libcurl().url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
              libcurl().url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && scheme &&
              host && std::string_view(scheme) == "https" && host[0] != '\0';
    libcurl().free(scheme);
    libcurl().free(host);
    return ok;
}

Result<std::shared_ptr<FileTransfer>> FileTransfer::prepare(Request request) {
    Result<std::shared_ptr<FileTransfer>> result;
    if (!isHTTPSURL(request.url)) {
        result.error = Error(ErrorCode::failed,
                             formatText("refused to download %q: not an https URL", request.url));
        return result;
    }
    std::transform(request.sha256.begin(), request.sha256.end(), request.sha256.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    result.value = std::shared_ptr<FileTransfer>(new FileTransfer(std::move(request)));
    return result;
}

void FileTransfer::start() {
    std::thread([self = shared_from_this()] { self->finish(self->run()); }).detach();
}

void FileTransfer::wait() {
    std::unique_lock lock(mu_);
    endedCv_.wait(lock, [this] { return ended_; });
}

bool FileTransfer::ended() const {
    std::lock_guard lock(mu_);
    return ended_;
}

MaybeError FileTransfer::error() const {
    std::lock_guard lock(mu_);
    return error_;
}

int64_t FileTransfer::progress() const {
    int64_t total = expected();
    if (total <= 0) {
        return 0;
    }
    return std::min<int64_t>(100, received() * 100 / total);
}

void FileTransfer::finish(MaybeError err) {
    {
        std::lock_guard lock(mu_);
        ended_ = true;
        error_ = std::move(err);
    }
    endedCv_.notify_all();
}

// Where the body goes: the file, the running SHA-256, and the counters of the transfer.
struct TransferSink {
    FileTransfer* transfer = nullptr;
    CURL* curl = nullptr;
    std::FILE* file = nullptr;
    EVP_MD_CTX* digest = nullptr;
    bool writeFailed = false;

    static size_t write(char* data, size_t size, size_t count, void* userData) {
        auto* sink = static_cast<TransferSink*>(userData);
        size_t length = size * count;
        if (sink->transfer->expected_.load() == 0) {
            curl_off_t announced = -1;
            libcurl().easy_getinfo(sink->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
            if (announced > 0) {
                sink->transfer->expected_.store(announced);
            }
        }
        if (std::fwrite(data, 1, length, sink->file) != length) {
            sink->writeFailed = true;
            return 0;
        }
        if (sink->digest) {
            EVP_DigestUpdate(sink->digest, data, length);
        }
        sink->transfer->received_.fetch_add(static_cast<int64_t>(length));
        return length;
    }
};

MaybeError FileTransfer::run() {
    const std::string& path = request_.path;
    std::error_code ec;
    // Fetched anew: whatever an earlier run left under this name goes first, and the new file is
    // created exclusively, so that nothing found there (a link, say) is written through.
    std::filesystem::remove(path, ec);
    std::FILE* file = createNewFile(path);
    if (!file) {
        return Error(ErrorCode::failed, formatText("open %s: %s", path, std::strerror(errno)));
    }
    CurlPtr<EVP_MD_CTX> digest;
    if (!request_.sha256.empty()) {
        digest.reset(EVP_MD_CTX_new());
        if (!digest || EVP_DigestInit_ex(digest.get(), EVP_sha256(), nullptr) != 1) {
            std::fclose(file);
            return Error(ErrorCode::failed, "cannot compute SHA-256");
        }
    }
    CurlPtr<CURL> curl = newHandle();
    if (!curl) {
        std::fclose(file);
        return Error(ErrorCode::failed, "cannot create an HTTP client");
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    TransferSink sink{this, curl.get(), file, digest.get(), false};
    secureDefaults(curl.get(), errorBuffer);
    libcurl().easy_setopt(curl.get(), CURLOPT_URL, request_.url.c_str());
    libcurl().easy_setopt(curl.get(), CURLOPT_USERAGENT, request_.userAgent.c_str());
    libcurl().easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    libcurl().easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, TransferSink::write);
    libcurl().easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
    CURLcode code = libcurl().easy_perform(curl.get());

    MaybeError err;
    if (code != CURLE_OK) {
        err = Error(ErrorCode::failed, sink.writeFailed
                                           ? formatText("write %s: %s", path, std::strerror(errno))
                                           : curlErrorText(code, errorBuffer));
    }
    if (MaybeError synced = syncFile(file); synced && !err) {
        err = synced;
    }
    if (std::fclose(file) != 0 && !err) {
        err = Error(ErrorCode::failed, formatText("close %s: %s", path, std::strerror(errno)));
    }
    if (err) {
        return err;
    }
    curl_off_t announced = -1;
    libcurl().easy_getinfo(curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (announced >= 0 && announced != received()) {
        return Error(ErrorCode::failed, formatText("transfer incomplete: %d of %d bytes",
                                                   received(), static_cast<int64_t>(announced)));
    }
    if (digest) {
        unsigned char hash[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(digest.get(), hash, &length);
        std::string actual = hexText(hash, length);
        if (actual != request_.sha256) {
            // A file known to be wrong is not kept for anyone to run.
            std::filesystem::remove(path, ec);
            return Error(ErrorCode::failed, formatText("SHA-256 of the download is %s, expected %s",
                                                       actual, request_.sha256));
        }
    }
    return std::nullopt;
}
