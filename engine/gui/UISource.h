#pragma once
// Something a window needs loaded before its first show (its UI package).
#include <functional>
#include <string>

namespace engine::gui {

class UISource {
public:
    virtual ~UISource() = default;
    virtual const std::string& fileName() const = 0;
    virtual bool loaded() const = 0;
    // Calls `callback` once loaded (perhaps at once).
    virtual void Load(std::function<void()> callback) = 0;
    virtual void Cancel() = 0;
};

}  // namespace engine::gui
