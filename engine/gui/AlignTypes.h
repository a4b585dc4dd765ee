#pragma once
// Horizontal and vertical placement of content (text, a loader's image) inside an object.
namespace engine::gui {

enum class AlignType { Left, Center, Right };
enum class VertAlignType { Top, Middle, Bottom };

}  // namespace engine::gui
