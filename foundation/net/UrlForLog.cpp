/*
 * Rebuilds the text from the parts libcurl parsed instead of cutting the input, and answers a
 * fixed phrase when parsing fails.
 */
#include "foundation/net/UrlForLog.h"

#include <curl/curl.h>

#include <memory>

namespace foundation {
namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// An absent part becomes an empty string, which lets UrlForLog leave out the colon when the URL
// names no port.
std::string Part(CURLU* u, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(u, part, &text, 0) != CURLUE_OK || text == nullptr) return {};
    std::string out(text);
    curl_free(text);
    return out;
}

}  // namespace

std::string UrlForLog(const std::string& url) {
    std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "(a malformed URL)";
    std::string out = Part(u.get(), CURLUPART_SCHEME) + "://" + Part(u.get(), CURLUPART_HOST);
    const std::string port = Part(u.get(), CURLUPART_PORT);
    if (!port.empty()) out += ":" + port;
    return out + Part(u.get(), CURLUPART_PATH);
}

}  // namespace foundation
