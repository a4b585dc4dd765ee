#include "engine/render/Renderer3D.h"

#include <epoxy/gl.h>

namespace engine {

std::unique_ptr<Renderer3D> Renderer3D::Create(std::string* error) {
    std::unique_ptr<Renderer3D> r(new Renderer3D());
    r->sky_ = SkyPass::Create(error);
    if (r->sky_) r->instances_ = InstancePass::Create(error);
    if (r->instances_) r->particles_ = ParticlePass::Create(error);
    // A failed pass leaves the later ones null, so testing the last covers all three.
    if (!r->particles_) return nullptr;
    return r;
}

void Renderer3D::Render(const RenderScene& scene, const RenderTarget& target) {
    drawCalls_ = 0;
    if (target.width < 1 || target.height < 1) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    const Color& clear = scene.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClearStencil(0);
    // Nothing draws with the stencil, but clearing depth alone in a packed depth-stencil buffer must
    // keep its stencil bits: a software rasteriser then reads and writes every pixel instead of filling.
    // The sky covers every pixel the opaque instances leave, so with it the colour needs no clear.
    const GLbitfield colour = scene.skyEnabled ? 0u : static_cast<GLbitfield>(GL_COLOR_BUFFER_BIT);
    glClear(colour | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    CameraMatrices camera =
        CameraMatrices::From(scene, static_cast<float>(target.width) / static_cast<float>(target.height));
    // The sky goes after the opaque instances so that only the pixels they leave open are shaded.
    instances_->Prepare(scene, camera, target.height);
    instances_->DrawOpaque();
    if (scene.skyEnabled) {
        sky_->Draw(scene, camera);
        ++drawCalls_;
    }
    instances_->DrawTranslucent();
    particles_->Draw(scene, camera);
    drawCalls_ += instances_->drawCalls() + particles_->drawCalls();
}

}  // namespace engine
