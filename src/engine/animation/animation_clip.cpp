/*
 * Poses one object from a set of optional curves at a given time. RememberRestPose must run before
 * the first Apply, because position, rotation and scale are computed from that stored pose and not
 * from the current one, so repeated calls do not add up. Alpha, sprite and visibility are set
 * outright. A property whose curves are empty is left alone, which lets other code or another
 * track drive it.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace Brackwood {

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    using Self = AnimationTrack;
    type.Required("target", &Self::target)
        .Field("x", &Self::x)
        .Field("y", &Self::y)
        .Field("rotation", &Self::rotation)
        .Field("scale", &Self::scale)
        .Field("scaleX", &Self::scaleX)
        .Field("scaleY", &Self::scaleY)
        .Field("alpha", &Self::alpha)
        .Field("active", &Self::active)
        .Field("frame", &Self::frame)
        .Field("sprites", &Self::sprites);
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Required("at", &AnimationEvent::at).Bindable("calls", &AnimationEvent::calls);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    using Self = AnimationClip;
    type.Required("name", &Self::name)
        .Field("length", &Self::length)
        .Field("loop", &Self::loop)
        .Field("next", &Self::next)
        .Field("trigger", &Self::trigger)
        .Field("tracks", &Self::tracks)
        .Field("events", &Self::events);
}

void AnimationTrack::RememberRestPose() {
    if (!target) return;
    restPosition = target->LocalPosition();
    restRotation = target->LocalRotation();
    restScale = target->LocalScale();
}

void AnimationTrack::Apply(float time) const {
    if (!target) return;
    // An axis without a curve keeps its present value, not its rest value, so something else may
    // move the object along it.
    if (!x.IsEmpty() || !y.IsEmpty()) {
        Vec3 position = target->LocalPosition();
        if (!x.IsEmpty()) position.x = restPosition.x + x.Evaluate(time);
        if (!y.IsEmpty()) position.y = restPosition.y + y.Evaluate(time);
        target->SetLocalPosition(position);
    }
    if (!rotation.IsEmpty()) target->SetLocalRotation(restRotation * FromEuler({0, 0, rotation.Evaluate(time)}));
    if (!scale.IsEmpty() || !scaleX.IsEmpty() || !scaleY.IsEmpty()) {
        // A missing curve counts as a factor of 1. With scale at 2 and scaleX at 0.5 the object
        // has its rest width and twice its rest height; depth keeps its rest scale.
        const auto factor = [&](const Curve& curve) { return curve.IsEmpty() ? 1 : curve.Evaluate(time); };
        target->SetLocalScale(restScale * Vec3(Vec2(factor(scaleX), factor(scaleY)) * factor(scale), 1));
    }
    // A track with alpha or frame keys needs a SpriteRenderer on its target.
    if (!alpha.IsEmpty() || !frame.IsEmpty()) {
        const auto renderer = target->GetComponent<SpriteRenderer>();
        if (!alpha.IsEmpty()) renderer->color.a = alpha.Evaluate(time);
        // The index is stepped, since a blend between two frames would pick unrelated sprites. An
        // index outside the list throws.
        if (!frame.IsEmpty()) renderer->sprite = sprites.at(RoundToEven(frame.Stepped(time)));
    }
    if (!active.IsEmpty()) target->SetActive(active.Stepped(time) != 0);
}

// Empty curves count as 0, so a track without keys does not lengthen its clip.
float AnimationTrack::EndTime() const {
    float end = 0;
    for (const Curve* curve : {&x, &y, &rotation, &scale, &scaleX, &scaleY, &alpha, &active, &frame}) {
        end = std::max(end, curve->EndTime());
    }
    return end;
}

}  // namespace Brackwood
