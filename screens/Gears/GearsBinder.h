#pragma once
// Binds the "Gears" package's items to their classes, so that every object of them is built as one.
namespace UI::Gears {

class GearsBinder {
public:
    static void BindAll();
};

}  // namespace UI::Gears
