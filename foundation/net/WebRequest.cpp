/*
 * Prepares a libcurl transfer, hands it to the pump and records how it ended. Send builds the
 * handle and adds the request, OnData gathers the body, and Finish turns libcurl's result into a
 * status and an error text. Abort takes a running request out of the pump instead. The handle and
 * header list stay with the object until its destructor, so status and progress can still be read
 * from them afterwards.
 */
#include "foundation/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>

#include "foundation/net/WebRequestPump.h"

namespace foundation {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

// The handle goes first because it still refers to the header list.
WebRequest::~WebRequest() {
    if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
    if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
}

// libcurl reports a refused block as a plain write error, so tooLarge_ records the real reason for
// Finish.
size_t WebRequest::OnData(char* ptr, size_t size, size_t n, void* self) {
    auto* r = static_cast<WebRequest*>(self);
    if (r->data_.size() + size * n > kMaxDownloadBytes) {
        r->tooLarge_ = true;
        return 0;  // libcurl ends the transfer
    }
    r->data_.insert(r->data_.end(), ptr, ptr + size * n);
    return size * n;
}

// A request can be sent once; further calls do nothing, even after Abort. It must be owned by a
// shared_ptr, as Get arranges, for shared_from_this to work.
void WebRequest::Send() {
    if (sent_) return;
    sent_ = true;
    WebRequestPump& pump = WebRequestPump::inst();  // initialises libcurl before the first handle
    CURL* e = curl_easy_init();
    easy_ = e;
    curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebRequest::OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Rejects an answer by its announced length; OnData applies the same limit to the bytes
    // received when no length was given.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxDownloadBytes));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(kConnectTimeout * 1000));
    // A day at most: any longer limit is no limit, and the milliseconds must fit a long.
    if (timeout_ > 0)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::min(timeout_, 86400.0) * 1000));
    // libcurl keeps a pointer to this list without copying it, so it has to outlive the transfer.
    curl_slist* list = nullptr;
    for (auto& [k, v] : headers_) list = curl_slist_append(list, (k + ": " + v).c_str());
    headerList_ = list;
    if (list) curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
    pump.Add(shared_from_this());
}

// handlerDone_ stays false, so progress does not jump to 1 for an aborted request.
void WebRequest::Abort() {
    if (!sent_ || done_) return;
    WebRequestPump::inst().Remove(this);
    done_ = true;
    error_ = "aborted";
}

// A complete answer with status 404 counts as handled yet sets the error "HTTP 404". For a failed
// transfer the size limit is tested first, as libcurl's own text would describe just a write
// failure.
void WebRequest::Finish(int curlCode) {
    done_ = true;
    CURL* e = static_cast<CURL*>(easy_);
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status_);
    if (curlCode == CURLE_OK) {
        handlerDone_ = true;
        if (status_ >= 400) error_ = "HTTP " + std::to_string(status_);
    } else {
        error_ = tooLarge_ || curlCode == CURLE_FILESIZE_EXCEEDED
                     ? "the answer is larger than " + std::to_string(kMaxDownloadBytes) + " bytes"
                 : errorBuffer_[0] ? errorBuffer_
                                   : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    }
}

// With 250 of 1000 announced bytes this gives 0.25. Without a known length it gives 0.5 once data
// has arrived.
float WebRequest::downloadProgress() const {
    if (handlerDone_) return 1.0f;
    if (!easy_) return 0.0f;
    curl_off_t length = -1;
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0)
        return static_cast<float>(static_cast<double>(data_.size()) / static_cast<double>(length));
    return data_.empty() ? 0.0f : 0.5f;
}

}  // namespace foundation
