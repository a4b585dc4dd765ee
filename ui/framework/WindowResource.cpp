#include "ui/framework/WindowResource.h"

#include <memory>

#include "ui/framework/UITool.h"

namespace ui {

void WindowResource::Load(std::function<void()> callback) {
    // Each load is its own callee: two windows of one package both hear the load.
    UITool::LoadUIPackage(_fileName,
                          UITool::Callback([weak = weak_from_this(), callback = std::move(callback)] {
                              auto self = weak.lock();
                              if (!self) return;
                              self->_loaded = true;
                              if (callback) callback();
                          }),
                          true, "");
}

}  // namespace ui
