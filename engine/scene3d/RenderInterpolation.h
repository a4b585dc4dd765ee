#pragma once
// Drawing between two simulation steps. The simulation advances in fixed steps while a window draws at
// its own rate; a frame shows the scene `fraction` of the way from where it stood before the last step
// to where it stands now, so motion stays smooth whatever the display's rate. Off — the last step drawn
// as it is — in headless runs and in frames kept as screenshots, so a picture matches its step exactly.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class MeshRenderer;

class RenderInterpolation {
public:
    static void Enable(bool on);
    static bool enabled() { return enabled_; }
    // Before a step runs: remembers where every drawn renderer and the camera stand.
    static void BeforeStep();
    // How far from the remembered state to the last step the next frame is drawn, in [0, 1].
    static void SetFraction(float f);
    static float fraction() { return enabled_ ? fraction_ : 1.0f; }

    // Where a renderer is drawn: its matrix now, or on the way from where it stood before the step (a
    // renderer enabled during the step has no earlier place and is drawn where it is).
    static Matrix4x4 WorldOf(const MeshRenderer& r, const Matrix4x4& now);
    // The camera's place and turn to draw from.
    static void CameraPose(Vector3& position, Quaternion& rotation);
    // Off, nothing remembered.
    static void Reset();

private:
    static inline bool enabled_ = false;
    static inline float fraction_ = 1.0f;
    static inline uint64_t step_ = 0;  // the number of the last BeforeStep; 0 = none yet
    static inline bool cameraKnown_ = false;
    static inline Vector3 cameraPosition_{};
    static inline Quaternion cameraRotation_ = Quaternion::identity();
};

}  // namespace engine
