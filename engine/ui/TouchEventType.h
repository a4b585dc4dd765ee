#pragma once
// The touch events the stage delivers to objects.
namespace engine::ui {

enum class TouchEventType { Begin, Move, End, Click };

}  // namespace engine::ui
