#pragma once
// How a list places its items and what a click on an item selects.
namespace engine::gui {

enum class ListLayoutType { SingleColumn, SingleRow, FlowHorizontal, FlowVertical };
enum class ListSelectionMode { Single, Multiple, None };

}  // namespace engine::gui
