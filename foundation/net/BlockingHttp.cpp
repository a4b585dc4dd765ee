/*
 * Runs one libcurl transfer to its end on the calling thread and returns the outcome as a Result.
 * Get and Post both go through Perform, which tells them apart by whether body is null. During the
 * transfer the callbacks write straight into that Result and ask the caller's cancel function
 * whether to go on. Redirects are not followed, so a 3xx answer comes back as it is and ok() is
 * false for it.
 */
#include "foundation/net/BlockingHttp.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace foundation {
namespace {

constexpr size_t kMaxAnswer = 4 * 1024 * 1024;

// Returning fewer bytes than offered makes libcurl fail the transfer. Exactly 4194304 bytes still
// pass; a block that would exceed that is refused whole, and the earlier blocks stay in the body.
size_t OnBody(char* ptr, size_t size, size_t n, void* out) {
    auto* body = static_cast<std::string*>(out);
    if (body->size() + size * n > kMaxAnswer) return 0;  // refuse an answer larger than any we read
    body->append(ptr, size * n);
    return size * n;
}

// Header lines arrive without a terminating null, hence the copy by length. stol skips the blank
// after the colon, so "Retry-After: 120" stores 120.
size_t OnHeader(char* ptr, size_t size, size_t n, void* out) {
    std::string line(ptr, size * n);
    const char* name = "retry-after:";
    if (line.size() > std::strlen(name) && strncasecmp(line.c_str(), name, std::strlen(name)) == 0) {
        // No exception may unwind through libcurl's C frames, so a failed conversion ends here and
        // leaves the stored value as it was.
        try {
            *static_cast<long*>(out) = std::stol(line.substr(std::strlen(name)));
        } catch (...) {
            // A date instead of seconds: treated as absent.
        }
    }
    return size * n;
}

// A nonzero answer makes libcurl abort the transfer, which Perform then reports as not
// transferred.
int OnProgress(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return (*static_cast<const BlockingHttp::Cancelled*>(cancelled))() ? 1 : 0;
}

}  // namespace

BlockingHttp::Result BlockingHttp::Get(const std::string& url, double timeoutSeconds,
                                       const Cancelled& cancelled) {
    return Perform(url, nullptr, nullptr, timeoutSeconds, cancelled);
}

BlockingHttp::Result BlockingHttp::Post(const std::string& url, const std::string& contentType,
                                        const std::string& body, double timeoutSeconds,
                                        const Cancelled& cancelled) {
    return Perform(url, &contentType, &body, timeoutSeconds, cancelled);
}

BlockingHttp::Result BlockingHttp::Perform(const std::string& url, const std::string* contentType,
                                           const std::string* body, double timeoutSeconds,
                                           const Cancelled& cancelled) {
    // The global setup must be complete before a handle is made; call_once makes threads arriving
    // together wait for it.
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Result r;
    CURL* e = curl_easy_init();
    if (!e) {
        r.error = "no transfer handle";
        return r;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for timeouts, which would not suit worker threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &r.body);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &r.retryAfterSeconds);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    if (cancelled) {
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &cancelled);
        // libcurl leaves the progress callback uncalled unless this is switched off.
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    }
    if (body) {
        headers = curl_slist_append(headers, ("Content-Type: " + *contentType).c_str());
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // libcurl does not copy these bytes; the caller's string outlives the blocking call. The
        // explicit size lets the body contain null bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    }
    CURLcode code = curl_easy_perform(e);
    // Read after failures as well; the status stays 0 when no response code arrived.
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &r.status);
    r.transferred = code == CURLE_OK;
    if (!r.transferred) r.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    if (headers) curl_slist_free_all(headers);
    curl_easy_cleanup(e);
    return r;
}

}  // namespace foundation
