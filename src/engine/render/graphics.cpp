/*
 * Drives the painter and the texture store: a frame or a capture is painted, then the store is
 * told that the frame has ended. DrawFrame first prefetches around the main camera if it has
 * changed or moved far enough. Start makes the painter; until then drawing, capturing and
 * prefetching return at once.
 */
#include "engine/render/graphics.h"

#include "engine/core/guard.h"
#include "engine/core/service.h"
#include "engine/render/frame_painter.h"
#include "engine/render/texture_store.h"

namespace Brackwood {
namespace {

/// How far past the edges of the view pictures are made ready, in world units.
constexpr float kPrefetchMargin = 3;

}  // namespace

// Defined here because unique_ptr needs the complete FramePainter to delete it, and the header
// only declares that class.
Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::Start() {
    auto& textures = Service<TextureStore>();
    textures.Start();
    painter = std::make_unique<FramePainter>(textures);
}

void Graphics::DrawFrame() {
    if (!painter) return;
    FollowCamera();
    painter->Paint(drawOverlay);
    Service<TextureStore>().EndFrame();
}

std::optional<Picture> Graphics::CaptureScreen() {
    if (!painter) return std::nullopt;
    Picture picture = painter->Capture(drawOverlay);
    Service<TextureStore>().EndFrame();
    return picture;
}

void Graphics::ForgetScene() {
    if (painter) painter->ForgetScene();
    Service<TextureStore>().ForgetScene();
}

void Graphics::FollowCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 position = camera->Owner()->Position();
    // Moves under 1.5 units are let pass, since the last prefetch reached 3 units beyond the view.
    if (camera == followed && glm::distance(position, followedPosition) < kPrefetchMargin / 2) return;
    followed = camera;
    followedPosition = position;
    PrefetchAround(position);
}

void Graphics::PrefetchAround(Vec3 position) {
    const Ref<Camera> camera = Camera::Main();
    if (!painter || !camera) return;
    // The view is measured at the plane z = 0. Half sizes of 4 and 2.33 grow to 7 and 5.33, then
    // double to 14 by 10.66, as Around takes a full size.
    const Rect near = Rect::Around(position, (camera->HalfSizeAt(std::abs(position.z)) + kPrefetchMargin) * 2.0f);
    // What is shown goes to the front of the queue.
    for (const Include include : {Include::Active, Include::Inactive}) {
        for (const Ref<Renderer>& renderer : World::FindAll<Renderer>(include)) {
            Guard(renderer.Get(), [&] {
                if (renderer->WorldBounds().Flat().Overlaps(near)) renderer->Prefetch();
            });
        }
    }
}

}  // namespace Brackwood
