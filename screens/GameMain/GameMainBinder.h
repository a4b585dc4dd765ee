#pragma once
// Binds the "GameMain" package's items to their classes, so that every object of them is built as one.
namespace UI::GameMain {

class GameMainBinder {
public:
    static void BindAll();
};

}  // namespace UI::GameMain
