/*
 * Runs a watching game in rounds. Once the maid has explained it, each round shows a glitch or
 * none, and the hallway must be viewed before an answer counts: the bell for a glitch, a candle
 * for none. A right answer starts the next round, and a wrong one goes through Reset. Three
 * candles put out with no wrong answer between them win the game, and Edmund then takes the maid's
 * place.
 */
#include "puzzles/night/d1n_maid_puzzle.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/talk/talk_interactable.h"
#include "presentation/effects/image_flicker.h"
#include "presentation/tweens/tween_action.h"

namespace Brackwood {
namespace {

constexpr float kGlitchChance = 0.5f;
constexpr int kCandlesToWin = 3;
constexpr float kFlickerSeconds = 3;

// Her progressions.
constexpr int kWatching = 1;
constexpr int kWon = 2;

constexpr int kRightLine = 3;
constexpr int kLookFirstLine = 4;
constexpr int kWrongLine = 5;
constexpr int kFarewellLine = 6;

}  // namespace

void D1NMaidPuzzle::Describe(Type<D1NMaidPuzzle>& type) {
    using Self = D1NMaidPuzzle;
    type.Required("maidTalk", &Self::maidTalk)
        .Field("normalItems", &Self::normalItems)
        .Field("glitchItems", &Self::glitchItems)
        .Field("glitchItemsZoomed", &Self::glitchItemsZoomed)
        .Field("candles", &Self::candles)
        .Required("bell", &Self::bell)
        .Required("bellRingTween", &Self::bellRingTween)
        .Required("hallwayView", &Self::hallwayView)
        .Field("flames", &Self::flames)
        .Field("smallFlames", &Self::smallFlames)
        .Required("maid", &Self::maid)
        .Required("edmund", &Self::edmund)
        .Bindable("onWrongAnswer", &Self::onWrongAnswer)
        .Operation("RemoveMaid", &Self::RemoveMaid);
}

// The sizes must agree because ShowGlitch uses one index for three lists, and SetLit does the same
// for the candles and their flames.
std::string D1NMaidPuzzle::FindFault() const {
    if (glitchItems.empty()) return "the game needs a glitch";
    if (normalItems.size() != glitchItems.size() || glitchItemsZoomed.size() != glitchItems.size()) {
        return "each glitch needs an entry in normalItems and in glitchItemsZoomed";
    }
    // A candle is disabled once it is out, so with fewer than three the count could not reach the
    // win.
    if (candles.size() < kCandlesToWin) return "the game needs three candles";
    return flames.size() == candles.size() && smallFlames.size() == candles.size() ? "" : "each candle has two flames";
}

void D1NMaidPuzzle::OnStart() {
    edmund->SetActive(false);
    maidTalk->TalkingDone.Add(this, &D1NMaidPuzzle::DoneExplanation);
    for (const auto& candle : candles) candle->StoppedInteraction.Add(this, &D1NMaidPuzzle::TryDimCandle);
    bell->StoppedInteraction.Add(this, &D1NMaidPuzzle::TryRingBell);
}

void D1NMaidPuzzle::DoneExplanation() {
    maidTalk->TalkingDone.Remove(this, &D1NMaidPuzzle::DoneExplanation);
    maidTalk->SetProgression(kWatching);
    maidTalk->SetTalking(false);
    // Listening starts only now, so a look at the hallway during the explanation does not count.
    CameraManager2D::instance->onViewChanged.Add(this, &D1NMaidPuzzle::CheckIfCheckedHallway);
    GeneratePossibleGlitch();
}

void D1NMaidPuzzle::CheckIfCheckedHallway(Ref<Camera2DView> view) {
    // Moving on to another view leaves the flag set; it is an answer that clears it.
    if (view == hallwayView) zoomedOut = true;
    // A farewell that is cut short never reports its end, and she cannot be asked again.
    if (isComplete) RemoveMaid();
}

void D1NMaidPuzzle::GeneratePossibleGlitch() {
    // The old glitch has to be hidden while glitchIndex still names it. In the first round there
    // is none to hide.
    if (glitchIndex != kNoGlitch) ShowGlitch(false);
    isShowingGlitch = Random::Value() < kGlitchChance;
    glitchIndex = isShowingGlitch ? Random::Range(0, static_cast<int>(glitchItems.size())) : kNoGlitch;
    if (isShowingGlitch) ShowGlitch(true);
}

// Needs a valid glitchIndex, so callers rule out kNoGlitch first.
void D1NMaidPuzzle::ShowGlitch(bool shown) const {
    glitchItems[glitchIndex]->SetActive(shown);
    if (const auto normal = normalItems[glitchIndex]) normal->SetActive(!shown);
    if (const auto zoomed = glitchItemsZoomed[glitchIndex]) zoomed->SetActive(shown);
}

// After the win answers are ignored without a word. Before it, an answer given without a look
// costs nothing but the reminder.
bool D1NMaidPuzzle::TakesAnswer() {
    if (isComplete) return false;
    if (!zoomedOut) maidTalk->ShowText(kLookFirstLine);
    return zoomedOut;
}

void D1NMaidPuzzle::TryRingBell() {
    if (!TakesAnswer()) return;
    if (!isShowingGlitch) return Reset();

    maidTalk->ShowText(kRightLine);
    // Each answer uses up the look. The count is left alone here, as only candles lead to the win.
    zoomedOut = false;
    bellRingTween->PlayTween();
    GeneratePossibleGlitch();
}

void D1NMaidPuzzle::TryDimCandle(Ref<InteractableBase> interactable) {
    if (!TakesAnswer()) return;
    if (isShowingGlitch) return Reset();

    // Only candles are bound to this handler, so the search finds one. SetLit uses at(), which
    // would throw for an index past the end.
    SetLit(std::ranges::find(candles, interactable.As<ButtonInteractable>()) - candles.begin(), false);
    zoomedOut = false;
    ++correct;
    CheckComplete();
    // Leaves before the next line is shown, so that it does not replace the farewell, and before
    // another glitch is drawn.
    if (isComplete) return;
    maidTalk->ShowText(kRightLine);
    GeneratePossibleGlitch();
}

void D1NMaidPuzzle::SetLit(size_t candle, bool lit) const {
    flames.at(candle)->SetActive(lit);
    smallFlames.at(candle)->SetActive(lit);
    // A candle that is out cannot be counted a second time.
    candles.at(candle)->SetEnabled(lit);
}

void D1NMaidPuzzle::Reset() {
    onWrongAnswer.Raise();
    ImageFlicker::instance->DoFlicker(kFlickerSeconds);
    zoomedOut = false;
    // Progress is lost as a whole: after two candles and a mistake, three more are needed, and all
    // of them are lit and enabled again below.
    correct = 0;
    maidTalk->ShowText(kWrongLine);
    for (size_t candle = 0; candle < candles.size(); ++candle) SetLit(candle, true);
    GeneratePossibleGlitch();
}

void D1NMaidPuzzle::CheckComplete() {
    // The count rises by one at a time and is tested after each rise, so it cannot skip past
    // three.
    if (correct != kCandlesToWin) return;
    isComplete = true;
    maidTalk->SetProgression(kWon);
    maidTalk->ShowText(kFarewellLine);
    // Added only at the win, so the end of an earlier talk cannot remove her.
    maidTalk->TalkingDone.Add(this, &D1NMaidPuzzle::RemoveMaid);
}

// Can run more than once, from the farewell's end and from later view changes; a repeat sets the
// same states again.
void D1NMaidPuzzle::RemoveMaid() {
    maidTalk->TalkingDone.Remove(this, &D1NMaidPuzzle::RemoveMaid);
    maid->SetActive(false);
    edmund->SetActive(true);
}

}  // namespace Brackwood
