#pragma once
// The object property a tween drives.
namespace engine::gui {

enum class TweenPropType {
    None,
    X,
    Y,
    Position,
    Width,
    Height,
    Size,
    ScaleX,
    ScaleY,
    Scale,
    Rotation,
    Alpha
};

}  // namespace engine::gui
