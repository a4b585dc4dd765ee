#pragma once
// A plain shape: a rectangle with a fill colour and an inner border line, or nothing (an empty graph
// still takes touches over its rectangle, as a holder or a click area).
#include "engine/gui/GObject.h"

namespace engine::gui {

class GGraph : public GObject {
public:
    // Sizes the graph and makes it a rectangle; lineSize 0 draws no border.
    void DrawRect(float width, float height, float lineSize, Color lineColor, Color fillColor);
    void Clear() { isRect_ = false; }
    bool isEmpty() const { return !isRect_; }
    float lineSize() const { return lineSize_; }
    Color lineColor() const { return lineColor_; }
    // The fill colour.
    Color color() const override { return fill_; }
    void SetColor(Color c) override { fill_ = c; }

protected:
    void DrawContent(const DrawContext& context) override;

private:
    bool isRect_ = false;
    float lineSize_ = 0;
    Color lineColor_ = Color::black(), fill_ = Color::white();
};

}  // namespace engine::gui
