#pragma once

#include "playthrough/player.h"

namespace Brackwood {

/// One thing that a player does, from wherever in the scene they stand.
struct StoryStep {
    std::string name;
    std::function<void(Player&)> play;
    /// Waited for after `play`. After a continue the story goes on behind the last step for which it holds, so it must
    /// not hold early. A step without one, such as looking at a clue, is done when it has been played.
    std::function<bool()> done = {};
};

struct Chapter {
    std::string name;
    /// Brings a fresh application to the chapter's first moment, for playing it alone.
    std::function<void(Player&)> begin;
    std::vector<StoryStep> steps;
};

/// Whether the step's done-test holds. One that has none is never done.
bool IsDone(const StoryStep& step);

/// Plays a step and waits until it is done; throws, naming the step, if it cannot be played or is not done in time.
void PlayStep(Player& player, const StoryStep& step);

/// Plays the steps from `first` on. With `skipDone` those that the story is past are left out: a step that is done, and
/// one without a done-test whose next step with one is done.
void PlaySteps(Player& player, const Chapter& chapter, size_t first = 0, bool skipDone = false);

/// One test's share of a chapter.
struct ChapterRun {
    std::string name;
    Chapter (*chapter)() = nullptr;
    Simulation machine = {};
    int shard = 0;
    int shards = 1;
};

void PrintTo(const ChapterRun& run, std::ostream* out);
std::string RunName(const testing::TestParamInfo<ChapterRun>& info);

/// Plays a chapter: `INSTANTIATE_TEST_SUITE_P(Arrival, Playthrough, OnEveryDevice(Arrival), RunName);`
class Playthrough : public testing::TestWithParam<ChapterRun> {};
testing::internal::ParamGenerator<ChapterRun> OnEveryDevice(Chapter (*chapter)());

/// Plays it to the end from every save that quitting at any frame of it would leave, and from every autosave:
/// `INSTANTIATE_TEST_SUITE_P(Arrival, Resume, InShards(Arrival, 4), RunName);`
class Resume : public testing::TestWithParam<ChapterRun> {};
testing::internal::ParamGenerator<ChapterRun> InShards(Chapter (*chapter)(), int shards);

}  // namespace Brackwood
