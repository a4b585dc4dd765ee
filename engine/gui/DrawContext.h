#pragma once
// The drawing state an object inherits from its parents while the stage draws.
#include "engine/core/Math.h"
#include "engine/gui/Affine2D.h"
#include "engine/render/DrawList2D.h"

namespace engine::gui {

struct DrawContext {
    DrawList2D* list = nullptr;
    Affine2D transform;  // the object's local units to window pixels
    float alpha = 1;
    bool grey = false;
    bool clip = false;
    Rect clipRect;  // window pixels

    // The straight-alpha vertex colour of `c` under the inherited alpha.
    uint32_t Rgba(Color c) const { return Color(c.r, c.g, c.b, c.a * alpha).ToRGBA8(); }
    void SetState(const Texture* texture, bool alphaTexture = false) const {
        list->SetState(texture, alphaTexture, clip, clipRect, grey);
    }
    // Adds the local rectangle `r` as a (possibly rotated) quad.
    void Quad(Rect r, Rect uv, Color c) const {
        const Vector2 p[4] = {transform.Apply({r.x, r.y}), transform.Apply({r.xMax(), r.y}),
                              transform.Apply({r.xMax(), r.yMax()}), transform.Apply({r.x, r.yMax()})};
        const Vector2 t[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
        list->AddQuad(p, t, Rgba(c));
    }
};

}  // namespace engine::gui
