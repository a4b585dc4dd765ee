#pragma once
// Which regional forms Han characters are drawn in: the same code point looks different in simplified
// and traditional Chinese, Japanese and Korean.
namespace engine::text {

enum class HanForms { Simplified, Traditional, Japanese, Korean };

}  // namespace engine::text
