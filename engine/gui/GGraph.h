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
    // The fill colour.
    Color color() const override { return fill_; }
    void SetColor(Color c) override { fill_ = c; }
    // A backdrop fills and takes touches across the whole window, not only its rectangle: on a window
    // wider than the UI's column the margins beside it are dimmed too, and nothing there is pressed
    // through it. Where the window is the column, it is its rectangle.
    void SetFillsWindow(bool on) { fillsWindow_ = on; }
    GObject* HitTest(Vector2 local) override;

protected:
    void DrawContent(const DrawContext& context) override;

private:
    // Its own rectangle, widened to the window's sides for a backdrop; `toWindow` maps it to window pixels.
    Rect Area(const Affine2D& toWindow) const;

    bool isRect_ = false;
    bool fillsWindow_ = false;
    float lineSize_ = 0;
    Color lineColor_ = Color::black(), fill_ = Color::white();
};

}  // namespace engine::gui
