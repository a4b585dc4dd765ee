#pragma once
// How an object follows another (its parent or a sibling). "A_B": the owner's edge A keeps its distance
// to the target's edge B; "Ext" types move one edge of the owner and so resize it; Width/Height/Size
// follow the target's size changes.
namespace engine::gui {

enum class RelationType {
    Left_Left,
    Left_Center,
    Left_Right,
    Center_Center,
    Right_Left,
    Right_Center,
    Right_Right,
    Top_Top,
    Top_Middle,
    Top_Bottom,
    Middle_Middle,
    Bottom_Top,
    Bottom_Middle,
    Bottom_Bottom,
    Width,
    Height,
    Size,
    LeftExt_Left,
    LeftExt_Right,
    RightExt_Left,
    RightExt_Right,
    TopExt_Top,
    TopExt_Bottom,
    BottomExt_Top,
    BottomExt_Bottom,
};

}  // namespace engine::gui
