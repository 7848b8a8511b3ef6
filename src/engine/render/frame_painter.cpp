/*
 * Paints the cameras and then the overlay, into the screen or into a texture of the same size. For
 * each camera, FindVisible sorts the renderers and PaintWorld lets them fill the draw list; if
 * effects or a lower resolution call for it, the world goes to the stage first and PaintPass
 * carries it over. One list serves every step, so its contents must be drawn before the next Begin
 * empties it.
 */
#include "engine/render/frame_painter.h"

#include <GLES3/gl3.h>
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/guard.h"
#include "engine/core/service.h"
#include "engine/platform/screen.h"
#include "engine/render/light_2d.h"
#include "engine/render/texture_store.h"

namespace Brackwood {
namespace {

/// The world's pixels across for each of the screen's, by quality level.
constexpr std::array<float, Screen::kQualityLevelCount> kWorldResolution{0.5f, 0.65f, 1};
constexpr Rect kClipSpace{{-1, -1}, {1, 1}};

Viewport WholeScreen() {
    return {{0, 0}, {Screen::Width(), Screen::Height()}};
}

/// True when all of the rectangle lies beyond one side of the view.
bool IsOutOfView(const Rect& area, const Mat4& localToClip) {
    glm::bvec3 allBelow(true);
    glm::bvec3 allAbove(true);
    for (const Vec2& corner : {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}) {
        const Vec4 point = localToClip[0] * corner.x + localToClip[1] * corner.y + localToClip[3];
        // Comparing with w avoids a division, which would flip signs behind the camera. All
        // corners must be beyond the same side: a rectangle wider than the view has corners past
        // both sides and stays in.
        allBelow = allBelow && glm::lessThan(Vec3(point), Vec3(-point.w));
        allAbove = allAbove && glm::greaterThan(Vec3(point), Vec3(point.w));
    }
    return glm::any(allBelow || allAbove);
}

}  // namespace

void FramePainter::Paint(const std::function<void(DrawList&)>& drawOverlay) {
    PaintInto(nullptr, drawOverlay);
}

Picture FramePainter::Capture(const std::function<void(DrawList&)>& drawOverlay) {
    RenderTexture shot;
    PaintInto(&shot, drawOverlay);
    // Made after painting, because shot is given its size in Bind. The read below takes whatever
    // framebuffer is bound, and PaintInto binds its target last.
    Picture picture(shot.Width(), shot.Height());
    glReadPixels(0, 0, shot.Width(), shot.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

void FramePainter::Bind(RenderTexture* target) {
    if (target == nullptr) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        // Even a camera's own texture is as large as the screen, because PixelRect counts in
        // screen pixels.
        textures.BindTarget(target->Data(), WholeScreen().size);
    }
}

void FramePainter::PaintInto(RenderTexture* target, const std::function<void(DrawList&)>& drawOverlay) {
    const std::vector<Camera*>& cameras = Service<LiveList<Camera>>().Get();
    // Cameras with textures go first, so that the others can show what was drawn this frame.
    for (const Camera* camera : cameras) {
        if (camera->targetTexture) PaintCamera(*camera, camera->targetTexture.Get());
    }
    const Ref<Camera> main = Camera::Main();
    // A camera clears only its own viewport, so around a smaller one the last frame would remain.
    if (!main || main->PixelRect() != Rect{{0, 0}, Screen::Size()}) {
        Bind(target);
        ListPainter::Clear(WholeScreen(), kBlack);
    }
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture) PaintCamera(*camera, target);
    }

    if (!drawOverlay) return;
    list.Begin(glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y), Screen::Size());
    Guard(nullptr, [&] { drawOverlay(list); });
    painter.Draw(list, WholeScreen());
}

void FramePainter::PaintCamera(const Camera& camera, RenderTexture* target) {
    const Viewport viewport = Viewport::Round(camera.PixelRect());
    const PostEffects effects(camera.showEffects && !volumes.Get().empty() ? volumes.Get().front() : nullptr);
    const float resolution = kWorldResolution.at(Screen::QualityLevel());

    if (effects.PassFeatures() == 0 && resolution == 1) {
        Bind(target);
        PaintWorld(camera, viewport, effects.Tint());
    } else {
        // A 1000 by 600 view at 0.5 is staged at 500 by 300. The lower limit of 1 keeps a tiny
        // view from losing a side.
        const Viewport staged{{0, 0}, glm::max(glm::ivec2(Vec2(viewport.size) * resolution), 1)};
        textures.BindTarget(stage.Data(), staged.size);
        PaintWorld(camera, staged, effects.Tint());
        Bind(target);
        PaintPass(effects, viewport);
    }
    list.Begin(Mat4(1), viewport.size);
    effects.AddVignette(list);
    painter.Draw(list, viewport);
}

void FramePainter::PaintWorld(const Camera& camera, const Viewport& viewport, Color tint) {
    // The background takes the effects' tint but not the ambient light, which joins the tint only
    // afterwards.
    ListPainter::Clear(viewport, camera.backgroundColor * tint);
    if (camera.showEffects) tint = tint * Light2D::Ambient();
    FindVisible(camera);
    list.Begin(camera.WorldToClip(), viewport.size);
    for (const Visible& entry : visible) {
        Renderer& renderer = *entry.renderer;
        if (!camera.showEffects && dynamic_cast<Light2D*>(&renderer) != nullptr) continue;
        // Transform, tint and clip are set afresh for each renderer, since Draw may change them,
        // as a light does with the tint.
        list.SetTransform(renderer.DrawTransform());
        list.SetTint(tint * renderer.materialColor);
        list.SetClip({});
        Guard(&renderer, [&] { renderer.Draw(list); });
    }
    painter.Draw(list, viewport);
}

void FramePainter::FindVisible(const Camera& camera) {
    const Mat4 worldToClip = camera.WorldToClip();
    const Vec3 forward = camera.Owner()->Forward();
    visible.clear();
    for (Renderer* renderer : renderers.Get()) {
        Guard(renderer, [&] {
            const Rect bounds = renderer->LocalBounds();
            if (bounds.min == bounds.max) return;
            const Mat4 transform = renderer->DrawTransform();
            // Farther objects get smaller values and are painted first: depths of 10 and 4 give
            // -10 and -4. The camera's own position would shift all of them alike, so it is left
            // out.
            const float nearness = -glm::dot(Vec3(transform[3]), forward);
            // A NaN has no place in an order, and std::sort needs a consistent one.
            if (std::isnan(nearness) || IsOutOfView(bounds, worldToClip * transform)) return;
            // No two entries share a place, so ties keep the order of the live list and the
            // pointers never decide.
            visible.push_back({renderer->sortingLayer, renderer->sortingOrder, nearness, visible.size(), renderer});
        });
    }
    std::sort(visible.begin(), visible.end());
}

void FramePainter::PaintPass(const PostEffects& effects, const Viewport& viewport) {
    auto shader = passShaders.find(effects.PassFeatures());
    if (shader == passShaders.end()) {
        shader = passShaders.try_emplace(effects.PassFeatures(), "post", effects.PassDefines()).first;
    }
    if (!shader->second.Use()) return;
    // Uniforms go to the program in use, so this has to follow Use.
    effects.SetUniforms(shader->second);
    list.Begin(Mat4(1), viewport.size);
    list.AddQuad({.texture = &stage, .blend = Blend::Opaque}, kClipSpace, kWhite);
    painter.Draw(list, viewport, &shader->second);
}

}  // namespace Brackwood
