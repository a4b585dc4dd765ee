#pragma once
// The description of one registered window id: its package, the package's binder, how its content
// pane is built and which window class (by a factory) is made for it.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "ui/framework/WindowId.h"

namespace engine::gui {
class GComponent;
}

namespace ui {

class WindowExtend;

struct WindowInfo {
    // The package binder's BindAll: registers the package's component classes with the toolkit.
    using Binder = std::function<void()>;
    // The skin class's CreateInstance: builds the content pane.
    using Skin = std::function<std::shared_ptr<engine::gui::GComponent>()>;

    // A window class: its type (GetWindowInfo by type) and how to make one from the open's values.
    struct WindowType {
        using Factory = std::function<std::shared_ptr<WindowExtend>(const std::vector<std::any>& values)>;
        std::type_index type = typeid(void);
        Factory create;

        // T takes the values in its constructor when it has one for them.
        template <class T>
        static WindowType Of() {
            return {typeid(T), [](const std::vector<std::any>& values) -> std::shared_ptr<WindowExtend> {
                        if constexpr (std::is_constructible_v<T, const std::vector<std::any>&>)
                            return std::make_shared<T>(values);
                        else
                            return std::make_shared<T>();
                    }};
        }
    };

    template <class TSkin>
    static Skin SkinOf() {
        return [] { return TSkin::CreateInstance(); };
    }

    WindowId windowId = WindowId::FULL_ROOT;
    std::string packageName;
    Binder binderType;
    Skin skinType;
    WindowType windowType;
    bool multiOpen = false;
};

}  // namespace ui
