#pragma once
// Binds the "Preload" package's items to their classes, so that every object of them is built as one.
namespace UI::Preload {

class PreloadBinder {
public:
    static void BindAll();
};

}  // namespace UI::Preload
