// The HTTP client of the server: the JSON request to the update service (`post`) and the file
// transfer that fetches a new yt-dlp, which speak HTTPS only, verify certificates, follow
// redirects only to HTTPS addresses, and take proxies from the standard proxy variables; and the
// HEAD request that tells a media file's type and size (`headRequest`), over http or https.
// TOVMAR_CA_BUNDLE names a file of trusted certificates to use instead of the system store.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "error.h"

// Sends `data` as the body of a POST with Content-Type "application/json" and returns the whole
// reply body, whatever the HTTP status. A failure to send or to read is error 10.
[[nodiscard]] Result<std::string> post(const std::string& url, std::string_view data);

// What the answer to a HEAD request tells of a file.
struct HeadFacts {
    long status = 0;          // the HTTP status of the last answer (after redirects)
    std::string contentType;  // its media type in lower case, without parameters
    int64_t length = -1;      // the file's size in bytes; -1 when the answer states none
    std::string firstBytes;   // the file's first bytes, when they were asked for
};

// A HEAD request of the http or https address `url` (its fragment is not sent), as a page's
// media is fetched: with the cookies of the Netscape cookie file `cookiePath` (none when empty;
// the file is only read), through `proxy` (the proxy variables when empty), with the request
// headers `headers` ("Name: value"); redirects are followed to http and https only, https
// certificates are verified. Ends after `limit`. An answer of any status is a success; a failure
// to connect or to read is error 10. With `firstBytes` above 0 it is a GET of the range of that
// many first bytes instead, which gives them too (a server that ignores the range is read no
// further); the size is then the one its Content-Range states.
[[nodiscard]] Result<HeadFacts> headRequest(const std::string& url, const std::string& cookiePath,
                                            const std::string& proxy,
                                            const std::vector<std::string>& headers,
                                            std::chrono::milliseconds limit, size_t firstBytes = 0);

// Whether `url` parses as an absolute URL whose scheme is https and that names a host.
[[nodiscard]] bool isHTTPSURL(const std::string& url);

// One download of a URL into a file, run on a thread of its own. The file is made anew (an old
// one is removed first). The transfer succeeds only when the body arrived whole: the announced
// size when there was one, and the SHA-256 when one was asked for.
class FileTransfer : public std::enable_shared_from_this<FileTransfer> {
  public:
    struct Request {
        std::string url;
        std::string path;
        std::string userAgent;
        std::string sha256;  // lower-case hex; empty when there is nothing to compare
    };

    // Checks the request; a URL that is not an absolute https URL is error 10.
    [[nodiscard]] static Result<std::shared_ptr<FileTransfer>> prepare(Request request);

    // Starts the transfer on a thread of its own, which keeps the transfer alive until it ends.
    void start();
    // Blocks until the transfer has ended.
    void wait();
    [[nodiscard]] bool ended() const;
    // Why the transfer failed; none while it runs and after a success.
    [[nodiscard]] MaybeError error() const;
    [[nodiscard]] int64_t received() const { return received_.load(); }
    // The size the server announced, or 0 when it announced none (yet).
    [[nodiscard]] int64_t expected() const { return expected_.load(); }
    // Whole percent of the announced size received so far; 0 while the size is unknown.
    [[nodiscard]] int64_t progress() const;
    [[nodiscard]] const Request& request() const { return request_; }

  private:
    explicit FileTransfer(Request request) : request_(std::move(request)) {}
    MaybeError run();
    void finish(MaybeError err);

    friend struct TransferSink;

    Request request_;
    std::atomic<int64_t> received_{0};
    std::atomic<int64_t> expected_{0};

    mutable std::mutex mu_;
    std::condition_variable endedCv_;
    bool ended_ = false;
    MaybeError error_;
};
