#pragma once
// Button behaviours: a plain push button, a check box (toggles), a radio button (only turns on); and
// what pressing does to its look besides the "down" page.
namespace engine::gui {

enum class ButtonMode { Common, Check, Radio };
enum class ButtonDownEffect { None, Scale };

}  // namespace engine::gui
