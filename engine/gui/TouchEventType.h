#pragma once
// The touch events the stage delivers to objects.
namespace engine::gui {

enum class TouchEventType { Begin, Move, End, Click };

}  // namespace engine::gui
