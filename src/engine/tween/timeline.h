#pragma once

#include "engine/tween/tween.h"

namespace Brackwood {

/// What tweens and sequences share: a playhead that runs through passes and raises callbacks on its way.
class Timeline {
public:
    Timeline(Ref<Object> target, double duration, Ease ease);
    virtual ~Timeline() = default;

    /// Makes `timeline` one of those that the application steps.
    static Tween Play(std::shared_ptr<Timeline> timeline);

    bool IsAlive() const { return !killed && target; }
    /// All passes together, without the delay; infinite when it is endless.
    double Length() const;

    void Advance(double seconds);
    /// `increment` counts the incremental passes of the sequences around this one.
    void Seek(double time, int increment);
    /// Silently puts the start values back, ready for another pass of the sequence around this one.
    void Rewind(int increment);
    virtual void Kill() { killed = true; }

    Ref<Object> target;
    double duration;
    Ease ease;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float speed = 1;
    bool relative = false;
    bool realTime = false;
    bool keptAlive = false;
    bool nested = false;
    bool complete = false;
    std::array<Event<>, 4> callbacks;

protected:
    /// Shows the moment `time` of one pass.
    virtual void Show(double time, int increment) = 0;
    virtual void ShowStart(int increment) = 0;

private:
    void Raise(Tween::Moment moment);
    /// The loop that a time falls in; the end belongs to the last.
    int PassAt(double time) const;
    void ShowInPass(double time, int increment);

    double clock = 0;
    double position = 0;
    int pass = 0;
    bool started = false;
    bool killed = false;
};

/// A timeline that moves one value of up to four numbers.
class ValueTimeline : public Timeline {
public:
    /// The value at an eased progress, from the start value and the change up to the goal.
    using Shape = std::function<Vec4(Vec4 start, Vec4 change, float progress)>;

    ValueTimeline(Ref<Object> target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 goal,
                  float seconds);

    /// A straight line when empty.
    Shape shape;
    bool shortestAngles = false;

private:
    void Show(double time, int increment) override;
    void ShowStart(int increment) override;
    void Apply(float progress, int increment) const;

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 goal;
    Vec4 start{0};
    bool hasStart = false;
};

class SequenceTimeline : public Timeline {
public:
    explicit SequenceTimeline(Ref<Object> owner);

    void Insert(double time, std::shared_ptr<Timeline> child);
    void Kill() override;

    double lastAppendedAt = 0;

private:
    struct Entry {
        double start;
        std::shared_ptr<Timeline> child;
    };

    void Show(double time, int increment) override;
    void ShowStart(int increment) override;
    /// The first moment after the playhead at which a child starts or ends.
    double NextTurningPoint() const;

    /// In order of their starts.
    std::vector<Entry> entries;
    double playhead = 0;
};

}  // namespace Brackwood
