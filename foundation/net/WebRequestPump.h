#pragma once
// Drives every running WebRequest once per frame (at the start of the frame), through one curl multi
// handle on the main thread.
#include <memory>
#include <vector>

namespace foundation {

class WebRequest;

class WebRequestPump {
public:
    static WebRequestPump& inst();

    void Add(std::shared_ptr<WebRequest> r);
    void Remove(WebRequest* r);
    // Moves the transfers on and finishes the ones that ended. Called by the frame loop.
    void Poll();
    // Ends every running transfer as failed and releases the curl handles; nothing when no request
    // ever ran. A later request starts the pump again.
    static void Shutdown();

private:
    WebRequestPump();
    ~WebRequestPump();
    static WebRequestPump*& instance();
    int system_ = 0;
    void* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> running_;
};

}  // namespace foundation
