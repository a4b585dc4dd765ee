/*
 * Steps the curl transfers of all running requests from one BeginFrame callback and hands each
 * result to its request. The first inst() call creates the pump and registers that callback. Add
 * puts a request's easy handle into the multi handle and keeps the request alive in running_;
 * Poll, Remove and the destructor take it out of both, so the two must change together. Nothing
 * here locks, so calls belong on the thread that runs the frame loop.
 */
#include "foundation/net/WebRequestPump.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/ServiceStack.h"
#include "foundation/net/WebRequest.h"

namespace foundation {

WebRequestPump*& WebRequestPump::instance() {
    // Not a function-local object: transfers may still run when the process ends without Shutdown.
    static WebRequestPump* p = nullptr;
    return p;
}

WebRequestPump& WebRequestPump::inst() {
    WebRequestPump*& p = instance();
    if (!p) p = new WebRequestPump();
    return *p;
}

WebRequestPump::WebRequestPump() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // The callback captures this, so the id is kept for the destructor to unregister it first.
    system_ = engine::Runtime::inst().AddSystem(engine::Phase::BeginFrame, -100, [this] { Poll(); });
    engine::ServiceStack::inst().Started("the web transfers", [] { WebRequestPump::Shutdown(); });
}

WebRequestPump::~WebRequestPump() {
    engine::Runtime::inst().RemoveSystem(system_);
    CURLM* m = static_cast<CURLM*>(multi_);
    // Moving the list out leaves running_ empty, so the loop below walks a list that no Add or
    // Remove can change.
    std::vector<std::shared_ptr<WebRequest>> aborted = std::move(running_);
    for (auto& r : aborted) {
        curl_multi_remove_handle(m, static_cast<CURL*>(r->easy_));
        r->Finish(CURLE_ABORTED_BY_CALLBACK);
    }
    curl_multi_cleanup(m);
    curl_global_cleanup();
}

void WebRequestPump::Shutdown() {
    WebRequestPump*& p = instance();
    delete p;
    p = nullptr;
}

void WebRequestPump::Add(std::shared_ptr<WebRequest> r) {
    curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(r->easy_));
    running_.push_back(std::move(r));
}

void WebRequestPump::Remove(WebRequest* r) {
    auto it = std::find_if(running_.begin(), running_.end(), [r](auto& p) { return p.get() == r; });
    // A request that Poll has already taken out is not found, so removing it again does nothing.
    if (it == running_.end()) return;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(r->easy_));
    running_.erase(it);
}

void WebRequestPump::Poll() {
    if (running_.empty()) return;
    CURLM* m = static_cast<CURLM*>(multi_);
    int still = 0;
    curl_multi_perform(m, &still);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // Read now, because curl discards the message once the handle is removed.
        int code = msg->data.result;
        auto it =
            std::find_if(running_.begin(), running_.end(), [easy](auto& p) { return p->easy_ == easy; });
        if (it == running_.end()) continue;
        // The erase may drop the last other reference; this copy keeps the request alive through
        // Finish, which comes after all use of the iterator.
        std::shared_ptr<WebRequest> r = *it;
        curl_multi_remove_handle(m, easy);
        running_.erase(it);
        r->Finish(code);
    }
}

}  // namespace foundation
