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

private:
    WebRequestPump();
    void* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> running_;
};

}  // namespace foundation
