#pragma once
// How a text field's size follows its text: not at all, both ways (one line per paragraph), only the
// height (the width wraps), or the text shrinks to fit the field.
namespace engine::gui {

enum class AutoSizeType { None, Both, Height, Shrink };

}  // namespace engine::gui
