#pragma once
// A window's UI source: the package its content comes from, loaded through UITool before the first
// show.
#include <memory>
#include <string>

#include "engine/gui/UISource.h"

namespace ui {

class WindowResource : public engine::gui::UISource, public std::enable_shared_from_this<WindowResource> {
public:
    explicit WindowResource(std::string packageName) : _fileName(std::move(packageName)) {}

    const std::string& fileName() const override { return _fileName; }
    bool loaded() const override { return _loaded; }
    // Loads the package as releasable (a later RemoveAllPackage drops it).
    void Load(std::function<void()> callback) override;
    // A load in flight completes anyway; the window ignores it once gone.
    void Cancel() override {}

private:
    std::string _fileName;
    bool _loaded = false;
};

}  // namespace ui
