/*
 * Evaluates keyed curves as cubic pieces, each shaped by the values and slopes of the keys at its
 * two ends, and reads them from scene data. All slopes are settled when the curve is built, so
 * evaluation only finds the piece and computes it. Both the search and the divisions rely on
 * strictly rising key times, which ReadPlain enforces.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/scene/codec.h"

namespace Brackwood {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the slopes on both sides, with which the curve never overshoots a key.
float SmoothSlope(const std::vector<Curve::Key>& keys, size_t index) {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const float before = SlopeBetween(keys[index - 1], keys[index]);
    const float after = SlopeBetween(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Slopes of opposite sign, or a level side, give 0,
    // which also keeps the divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve Curve::Linear(std::vector<Key> keys) {
    for (size_t index = 1; index < keys.size(); ++index) {
        keys[index].slopeIn = keys[index - 1].slopeOut = SlopeBetween(keys[index - 1], keys[index]);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key, from the last key on, or without keys there is no piece to blend, so
    // the held value is used.
    if (to == keys.begin() || to == keys.end()) return Stepped(time);
    const Key& from = *std::prev(to);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    // The first term eases between the values and the second bends it to the slopes. From (0, 0)
    // to (1, 1) with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    return LerpUnclamped(from.value, to->value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (from.slopeOut * (1 - t) - to->slopeIn * t);
}

float Curve::Stepped(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? next->value : std::prev(next)->value;
}

void ReadPlain(const Node& node, Curve& curve) {
    if (node.IsMap()) node.AllowOnly({"linear"});
    const auto& items = (node.IsMap() ? node.At("linear") : node).List();
    std::vector<Curve::Key> keys;
    for (const Node& item : items) {
        const auto numbers = Decode<Vec3>(item);
        if (!keys.empty() && numbers.x <= keys.back().time) item.Fail("the keys' times must rise");
        keys.push_back({numbers.x, numbers.y, numbers.z, numbers.z});
    }
    for (size_t index = 0; index < keys.size(); ++index) {
        // Keys given without a slope get one only now, because it depends on the key after them as
        // well.
        if (items[index].items.size() == 2) keys[index].slopeIn = keys[index].slopeOut = SmoothSlope(keys, index);
    }
    curve = node.IsMap() ? Curve::Linear(std::move(keys)) : Curve(std::move(keys));
}

}  // namespace Brackwood
