/*
 * Moves its object through the waypoints with a single path tween and raises `onComplete` when
 * that tween completes.
 */
#include "engine/animation/path_animation.h"

#include "engine/scene/type.h"

namespace Brackwood {

void PathAnimation::Describe(Type<PathAnimation>& type) {
    using Self = PathAnimation;
    type.Required("waypoints", &Self::waypoints)
        .Field("duration", &Self::duration)
        .Field("delay", &Self::delay)
        .Field("ease", &Self::ease)
        .Bindable("onComplete", &Self::onComplete)
        .Operation("Play", &Self::Play);
}

void PathAnimation::Play() {
    std::vector<Vec3> points;
    points.reserve(waypoints.size());
    // Places are read when Play is called, so a waypoint that moves later does not bend a journey
    // under way.
    for (const auto& waypoint : waypoints) points.emplace_back(Vec2(waypoint->Position()), Owner()->Position().z);
    // An earlier journey is stopped first, or two tweens would move the object at once.
    travel.Kill();
    travel = Tweens::Path(Owner(), std::move(points), duration).SetEase(ease).SetDelay(delay);
    travel.OnComplete(this, [this] { onComplete.Raise(); });
}

}  // namespace Brackwood
