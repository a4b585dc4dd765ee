#pragma once
// The bidirectional structure of a text, by FriBidi: each paragraph (split at line feeds) takes its
// direction from its first strong character, and every character gets its embedding level (odd: right
// to left). Lines of one paragraph are then put into visual order.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine::text {

class BidiText {
public:
    BidiText() = default;
    explicit BidiText(std::string_view text);
    // Analyses another text, keeping the storage of the last one.
    void Analyse(std::string_view text);

    // True when some character runs right to left; otherwise visual order is logical order.
    bool mixed() const { return mixed_; }
    // The level of each byte of the text (all bytes of a character share it).
    std::span<const uint8_t> byteLevels() const { return byteLevels_; }
    // For the line text[begin, end) of one paragraph, the visual place (0: leftmost) of the character at
    // each byte of the line, indexed by byte - begin.
    std::vector<int> VisualPlaces(size_t begin, size_t end) const;

private:
    std::vector<uint32_t> types_;       // per character
    std::vector<signed char> levels_;   // per character
    std::vector<uint32_t> directions_;  // per character: its paragraph's resolved direction
    std::vector<size_t> charOf_;        // per byte, and one past the end
    std::vector<uint8_t> byteLevels_;
    bool mixed_ = false;
    // Working storage of Analyse, per character.
    std::vector<uint32_t> chars_;
    std::vector<size_t> byteOf_;
    std::vector<uint32_t> brackets_;
};

}  // namespace engine::text
