#pragma once
// One HTTP request that blocks its caller until it ends: for worker threads (the SDK back ends), never
// for the main thread, which uses WebRequest. http and https only.
#include <functional>
#include <string>

namespace foundation {

class BlockingHttp {
public:
    struct Result {
        bool transferred = false;  // the whole answer arrived
        long status = 0;
        std::string body;
        std::string error;            // the transport's text when not transferred
        long retryAfterSeconds = -1;  // the Retry-After header, -1 when absent
        bool ok() const { return transferred && status >= 200 && status < 300; }
    };

    // Answers true when a transfer still running must be cut (a shutdown's deadline passed).
    using Cancelled = std::function<bool()>;

    static Result Get(const std::string& url, double timeoutSeconds, const Cancelled& cancelled = {});
    static Result Post(const std::string& url, const std::string& contentType, const std::string& body,
                       double timeoutSeconds, const Cancelled& cancelled = {});

private:
    static Result Perform(const std::string& url, const std::string* contentType, const std::string* body,
                          double timeoutSeconds, const Cancelled& cancelled);
};

}  // namespace foundation
