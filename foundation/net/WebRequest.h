#pragma once
// A web GET with a memory download, run by WebRequestPump from the frame loop (never on another thread).
//
// Outcomes: the whole answer arrived (handlerDone) with no error, or with the error "HTTP <status>" for a
// status of 400 or more; or the transfer ended without the whole answer (handlerDone false) with the
// transport's error text (refused, reset, timed out, ...).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace foundation {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    // Every request has a time limit unless told otherwise, an answer larger than kMaxDownloadBytes
    // ends it with an error, it follows at most kMaxRedirects redirects, and only over http and https.
    static constexpr double kDefaultTimeout = 60.0;
    static constexpr double kConnectTimeout = 15.0;
    static constexpr size_t kMaxDownloadBytes = 64u << 20;
    static constexpr long kMaxRedirects = 5;

    static std::shared_ptr<WebRequest> Get(std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    void SetRequestHeader(const std::string& name, const std::string& value) { headers_[name] = value; }
    // Longest time the whole transfer may take (kDefaultTimeout until set); 0 for no limit.
    void SetTimeout(double seconds) { timeout_ = seconds; }
    void Send();
    // Stops the transfer; the request ends with the error "aborted".
    void Abort();

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    bool handlerDone() const { return handlerDone_; }
    const std::string& error() const { return error_; }
    const std::vector<uint8_t>& data() const { return data_; }
    // 0..1; 0.5 while the size of the answer is unknown and some of it has arrived.
    float downloadProgress() const;

private:
    friend class WebRequestPump;
    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    static size_t OnData(char* ptr, size_t size, size_t n, void* self);
    void Finish(int curlCode);

    std::string url_;
    std::map<std::string, std::string> headers_;
    double timeout_ = kDefaultTimeout;
    bool tooLarge_ = false;
    void* easy_ = nullptr;
    void* headerList_ = nullptr;
    char errorBuffer_[256] = {};
    std::vector<uint8_t> data_;
    bool sent_ = false, done_ = false, handlerDone_ = false;
    std::string error_;
    long status_ = 0;
};

}  // namespace foundation
