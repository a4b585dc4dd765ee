#pragma once
// A perspective camera looking along its transform's +Z. Screen points are pixels of the Screen with the
// origin at the bottom left; viewport points run 0..1 across it; the z of both is the distance in front
// of the camera along its forward axis (negative behind it).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Math.h"
#include "engine/scene3d/Ray.h"

namespace engine {

// Numbers in templates: Skybox 1, SolidColor 2.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2 };

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    // The first enabled camera (on an active object) tagged "MainCamera", or nullptr.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void setFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 1e-3f, 179.0f); }
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }

    // Width over height of the Screen.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(Archive& a) override;

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f, far_ = 1000.0f;
    Color background_{0.19f, 0.3f, 0.47f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    EnabledList<Camera>::Place listed_;
};

}  // namespace engine
