#pragma once
// How a list places its items and what a click on an item selects.
namespace engine::ui {

enum class ListLayoutType { SingleColumn, SingleRow, FlowHorizontal, FlowVertical };
enum class ListSelectionMode { Single, Multiple, None };

}  // namespace engine::ui
