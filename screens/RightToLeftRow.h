#pragma once
// A row of a window as a right-to-left language lays it out: read from the right, so its parts change
// sides, and the parts that point the way along it (arrows) turn round.
#include <initializer_list>
#include <string_view>

namespace engine::gui {
class GComponent;
}

namespace Game {

// True when the chosen language reads from the right.
bool ReadsRightToLeft();
// Mirrors the direct children of `row` across its width; those named in `turned` also face the other way.
void MirrorRow(engine::gui::GComponent& row, std::initializer_list<std::string_view> turned = {});

}  // namespace Game
