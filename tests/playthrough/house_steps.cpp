/*
 * Builds the steps and conditions that the chapters in the house share, and brings a player to a
 * chosen step. What Open, Is, Take and Use return is run later, so it holds copies of their
 * arguments.
 */
#include "playthrough/house_steps.h"

#include "flow/title_frame_ui_manager.h"

namespace Brackwood::House {

std::function<void(Player&)> Open(DayPhase phase) {
    return [=](Player& player) {
        player.LoadSceneText("- prefab: persistent");
        // The manager is used only after the persistent prefab is loaded, and the phase is queued
        // before the scene that it is meant for opens.
        TitleFrameUIManager::instance->QueuePostLoadDayPhase(kScene, 1, phase);
        player.OpenScene(kScene);
    };
}

std::function<bool()> Is(std::string item, std::string state) {
    // The scene is asked for first, so the condition fails while any other scene is open.
    return [=] { return Player::InScene(kScene) && Player::Reached(item, state); };
}

StoryStep Take(std::string item, std::string thing) {
    return {"take " + item, [=](Player& player) { player.Take(thing); }, Is(item, "Carried")};
}

StoryStep Use(std::string item, std::string place, std::string state) {
    return {"use " + item, [=](Player& player) { player.Use(item, place); }, Is(item, state)};
}

void Dial(Player& player, const std::string& view, float zero, std::array<int, 3> code) {
    constexpr float kNotch = 0.3f;
    for (size_t digit = 0; const std::string knob : {"/LeftKnob", "/MiddleKnob", "/RightKnob"}) {
        // With `zero` at 1 and a digit of 4 the goal is 1 - 0.3 * 4 = -0.2. The slide covers what
        // is left from the knob's present height, so it may start at any notch.
        const float goal = zero - kNotch * static_cast<float>(code[digit++]);
        player.Slide(view + knob, {0, goal - player.Find(view + knob)->LocalPosition().y});
    }
}

void PlayUpTo(Player& player, const Chapter& chapter, const std::string& step) {
    Chapter part = chapter;
    const auto stop = std::ranges::find(part.steps, step, &StoryStep::name);
    // A misspelt name fails here instead of playing the whole chapter.
    if (stop == part.steps.end()) throw std::runtime_error("There is no step '" + step + "'.");
    part.steps.erase(stop, part.steps.end());
    part.begin(player);
    PlaySteps(player, part);
}

}  // namespace Brackwood::House
