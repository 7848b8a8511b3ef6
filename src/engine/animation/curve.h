#pragma once

#include <vector>

namespace Brackwood {

/// A value over time, through keys. Before the first key and after the last it holds their values; without keys it
/// is 0. A file gives `[[time, value], ...]` for a smooth curve that is level at its ends and its turning points, a
/// third number for a key's own slope, or `{linear: [[time, value], ...]}` for straight lines.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// The keys' times must rise.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}
    static Curve Linear(std::vector<Key> keys);

    float Evaluate(float time) const;
    /// The value of the last key at or before `time`.
    float Stepped(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<Key> keys;
};

struct Node;
void ReadPlain(const Node& node, Curve& curve);

}  // namespace Brackwood
