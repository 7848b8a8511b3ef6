/*
 * Turns the names of things into presses, drags and waits on a running game, and throws when
 * something cannot be done. Verbs aimed at a thing in the room go through Reach: it finds the
 * object, walks to its view by a breadth-first search over arrows and hotspots, pans a sliding
 * view towards it, and picks a point that nothing covers. Such points are screen coordinates that
 * go stale once the view moves, so they are worked out shortly before the press. Where the player
 * stands is not stored here but read afresh from CameraManager2D, so a walk carries on from
 * wherever the last press really led.
 */
#include "playthrough/player.h"

#include <fstream>
#include <tuple>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_control.h"
#include "flow/title_frame_ui_manager.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/camera/change_camera_view_2d.h"
#include "interaction/camera/pan_views.h"
#include "interaction/input/interaction_manager.h"
#include "interaction/interactables/pick_up_interactable.h"
#include "interaction/interactables/place_interactable.h"
#include "interaction/interactables/ui_interactable.h"
#include "interaction/inventory/inventory_system.h"
#include "interaction/inventory/inventory_visualiser.h"
#include "interaction/talk/talk_interactable.h"
#include "interaction/talk/ui_space_text.h"
#include "state/bkwd_scenes.h"
#include "state/item_definition.h"
#include "state/serializer.h"

namespace Brackwood {
namespace {

/// Longer than a double tap.
constexpr double kPauseSeconds = 0.35;
/// For a dragged thing to catch up with the finger.
constexpr double kCatchUpSeconds = 0.5;
constexpr double kLongestSceneSeconds = 120;
// Bounds every retry loop here, so a stuck game ends in a message and not in a hang. In Approach,
// 40 tries of 0.35 s make 14 s.
constexpr int kMostTries = 40;

// Being noreturn, it may end a function that has a value to return, as Reach does.
template <class... Args>
[[noreturn]] void GiveUp(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// The result is not null, so callers use it unchecked; a misspelt name throws at once.
Ref<ItemDefinitionSO> ItemNamed(const std::string& name) {
    const auto item = Assets::Load<ItemDefinitionSO>(name);
    if (!item) GiveUp("There is no item '{}'.", name);
    return item;
}

// Null while there is no camera manager. A view that is not null therefore also proves that the
// manager exists, which HasControl relies on.
Ref<Camera2DView> CurrentView() {
    return CameraManager2D::instance ? CameraManager2D::instance->currentView : nullptr;
}

/// The view above it, or else the one that it stands in: the house's phases lay their things over its views.
Ref<Camera2DView> ViewOf(const Ref<SceneObject>& object) {
    if (const auto own = object->GetComponentInParent<Camera2DView>()) return own;
    // Measured in x and y only, so depth does not matter. The first view within reach wins, not
    // the nearest, so views must stand further apart than this for the answer to be clear.
    constexpr float kReach = 10;
    for (const auto& view : World::FindAll<Camera2DView>()) {
        if (glm::distance(Vec2(view->Owner()->Position()), Vec2(object->Position())) < kReach) return view;
    }
    return {};
}

/// What keeps a press at this point from the object; empty when nothing does.
std::string Obstacle(const Ref<SceneObject>& object, Vec2 point) {
    if (!Rect{{0, 0}, Screen::Size()}.Contains(point)) return "the edge of the screen";
    std::vector<UIHit> onCanvas;
    // The canvas is asked first, because anything hit there counts as covering the room behind it.
    UI::Raycast(point, onCanvas);
    if (!onCanvas.empty()) return onCanvas.front().object->Path();

    const Ray ray = Camera::Main()->ScreenToRay(point);
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray);
    // The flat hit goes to the end of the list, so any solid collider on the ray counts as being
    // in front of it.
    if (const auto flat = Physics::Raycast2D(ray)) hits.push_back(*flat);
    // Only a collider on the object itself counts, not one on its children.
    const auto own = std::ranges::find_if(hits, [&](const RaycastHit& hit) { return hit.collider->Owner() == object; });
    if (own == hits.end()) return "its being hidden or switched off";
    // An item is dropped on a place whatever is in front.
    if (own == hits.begin() || object->GetComponent<PlaceInteractable>()) return {};
    return hits.front().collider->Owner()->Path();
}

/// The points of the object's collider that a press reaches, from its middle outwards.
std::vector<Vec2> OpenPoints(const Ref<SceneObject>& object) {
    const auto collider = object->GetComponent<Collider>();
    if (!collider) GiveUp("'{}' has no collider.", object->Path());
    // A grid of 9 by 9 points, from -0.4 to 0.4 of the collider's size on each axis. The outermost
    // tenth is left out, since a press there could just miss. With a width of 2, the points lie up
    // to 0.8 from the centre.
    std::vector<Vec2> shares;
    for (int x = -4; x <= 4; ++x) {
        for (int y = -4; y <= 4; ++y) shares.push_back(Vec2(x, y) / 10.0f);
    }
    // Sorted by distance from the middle, so that front() is the most central open point. Approach
    // relies on this order.
    std::ranges::stable_sort(shares, {}, [](Vec2 share) { return glm::length(share); });

    std::vector<Vec2> points;
    for (const Vec2& share : shares) {
        const Vec2 point = Spot::InWorld(object->ToWorld(collider->center + Vec3(share, 0) * collider->size)).point;
        if (Obstacle(object, point).empty()) points.push_back(point);
    }
    return points;
}

/// An arrow or a hotspot.
struct Way {
    Ref<Camera2DView> from;
    Ref<Camera2DView> to;
    Ref<SceneObject> pressed;

    // Lets FindWay recognise a blocked way. All three fields must match, so another arrow or
    // hotspot to the same view stays open.
    bool operator==(const Way&) const = default;
};

std::vector<Way> WaysFrom(const Ref<Camera2DView>& view) {
    const CameraManager2D& camera = *CameraManager2D::instance;
    std::vector<Way> ways{{view, view->downView, camera.DownArrow}, {view, view->upView, camera.UpArrow}};
    // In a pan view the side arrows move the picture within the view, as PanTo uses them, so they
    // lead nowhere else.
    if (!view.As<Camera2DPanView>()) {
        ways.push_back({view, view->leftView, camera.leftArrow});
        ways.push_back({view, view->rightView, camera.rightArrow});
    }
    for (const auto& hotspot : World::FindAll<ChangeCameraView2D>()) {
        const auto collider = hotspot->GetComponent<Collider>();
        if (!collider || !collider->IsEnabled() || ViewOf(hotspot->Owner()) != view) continue;
        // A hotspot without a view of its own leads to the neighbour in its direction.
        ways.push_back({view, hotspot->view ? hotspot->view : view->Neighbour(hotspot->direction), hotspot->Owner()});
    }
    // Arrows and hotspots with no destination were added unchecked above and are dropped here.
    std::erase_if(ways, [](const Way& way) { return !way.to; });
    return ways;
}

/// The first leg of the shortest walk.
std::optional<Way> FindWay(const Ref<Camera2DView>& goal, const std::vector<Way>& blocked) {
    struct Visit {
        Ref<Camera2DView> view;
        std::optional<Way> firstLeg;
    };
    // Serves both as the queue and as the list of views already seen. A view is added once, so
    // loops between rooms end.
    std::vector<Visit> visits{{CurrentView(), {}}};
    for (size_t next = 0; next < visits.size(); ++next) {
        // A copy, because push_back below may move the vector's elements.
        const Visit visit = visits[next];
        if (visit.view == goal) return visit.firstLeg;
        for (const Way& way : WaysFrom(visit.view)) {
            if (std::ranges::count(blocked, way) || std::ranges::count(visits, way.to, &Visit::view)) continue;
            // The first step from the start becomes the leg, and later steps inherit it: for A to
            // B to C, the visit of C still carries A to B.
            visits.push_back({way.to, visit.firstLeg.value_or(way)});
        }
    }
    return {};
}

}  // namespace

void Player::BootToStartScreen() {
    Start();
    WaitUntil([] { return InScene(BkwdScenes::GetSceneName(GameScene::MainMenu)); });
}

void Player::PressButton(const std::string& name) {
    WaitUntil([&] { return Get<UIButton>(name)->IsInteractable(); });
    // Before the tap, so that the picture shows the button and not what it opens.
    Look(name);
    Tap(name);
}

void Player::OpenScene(const std::string& name) {
    LoadScene(name);
    Wait(kPauseSeconds);
}

void Player::BeginNewGame() {
    BootToStartScreen();
    PressButton("Start");
    PressButton("Accept");
    WaitUntil([] { return InScene(BkwdScenes::GetSceneName(GameScene::Intro)); });
}

void Player::ContinueFrom(const std::string& save) {
    RestartAfterCrash();
    std::filesystem::create_directories(Serializer::GetSingleSlotSaveDirectory());
    // The temporary stream closes at the end of this statement, so the save is complete on the
    // disk before the game boots. It must come after the restart and before the boot.
    std::ofstream(Serializer::GetSingleSlotSaveFilePath(), std::ios::binary) << save;
    BootToStartScreen();
    PressButton("Start");
    // Waits for the transition to start and then to end. Waiting for the end alone could succeed
    // before it had begun.
    WaitUntil(TitleFrameUIManager::IsSingleSlotSaveTransitionActive);
    WaitUntil([] { return !TitleFrameUIManager::IsSingleSlotSaveTransitionActive(); });
}

void Player::WalkTo(const std::string& view) {
    WalkTo(Get<Camera2DView>(view));
}

void Player::WalkTo(const Ref<Camera2DView>& goal) {
    // Ways that did not answer, remembered for this walk only; a later walk tries them again.
    std::vector<Way> blocked;
    WaitForControl();
    for (int leg = 0; CurrentView() != goal; ++leg) {
        // Planned anew on every leg, because a press may lead somewhere unexpected.
        const std::optional<Way> way = FindWay(goal, blocked);
        if (!way || leg == kMostTries) {
            GiveUp("No way leads from '{}' to '{}'{}.", CurrentView()->Owner()->Path(), goal->Owner()->Path(),
                   blocked.empty() ? "" : ", and '" + blocked.back().pressed->Path() + "' did not answer");
        }
        // Arrows are told from hotspots by having no collider, and need no approach. A hotspot
        // belongs to the current view, so the walk inside Approach ends at once.
        const bool isArrow = !way->pressed->GetComponent<Collider>();
        if (const auto point = isArrow ? Spot(way->pressed).point : Approach(way->pressed)) TapAndPause(*point);
        WaitForControl();
        // Still in the same view, whether the press did nothing or no open point was found: the
        // next search goes round this way.
        if (CurrentView() == way->from) blocked.push_back(*way);
        Wait(kCatchUpSeconds);
    }
}

std::optional<Vec2> Player::Approach(const Ref<SceneObject>& object) {
    if (const auto view = ViewOf(object)) WalkTo(view);
    WaitForControl();
    if (CurrentView().As<SlidingView>()) PanTo(object);
    // It may still be on its way in, or behind the speech bubble.
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        const std::vector<Vec2> points = OpenPoints(object);
        // Control is checked after the points, since a cutscene may start while waiting.
        if (!points.empty() && HasControl()) return points.front();
        Wait(kPauseSeconds);
    }
    return {};
}

void Player::PanTo(const Ref<SceneObject>& object) {
    const Vec2 middle = Screen::Size() / 2.0f;
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        const Vec2 before = Spot(object).point;
        // The offset in half screens: 0 is the middle and 1 the edge. In a window 1920 wide, a
        // thing at x = 1680 gives (1680 - 960) / 960 = 0.75, which is too far out.
        const Vec2 away = (before - middle) / middle;
        if (std::abs(away.x) < 0.5f && (std::abs(away.y) < 0.5f || CurrentView().As<Camera2DPanView>())) return;
        if (CurrentView().As<Camera2DPanView>()) {
            Tap(away.x < 0 ? CameraManager2D::instance->leftArrow : CameraManager2D::instance->rightArrow);
        } else {
            // Drags the picture against the offset, by half of a half screen at most: 0.75 is
            // clamped to 0.5, so the finger goes from x = 960 to 480.
            Drag(middle, middle - glm::clamp(away, -0.5f, 0.5f) * middle);
        }
        Wait(1);
        // The picture hardly moved, so it is at its end. Approach then judges whether the thing
        // can be pressed from here.
        if (glm::distance(before, Spot(object).point) < 2) return;
    }
}

Vec2 Player::Reach(const std::string& thing) {
    const Ref<SceneObject> object = Find(thing);
    // Things on a canvas need no walk, and are not checked for being covered.
    if (object->GetComponentInParent<UICanvas>()) return Spot(object).point;
    if (const auto point = Approach(object)) return *point;
    GiveUp("'{}' cannot be pressed because of {}.", object->Path(), Obstacle(object, Spot(object).point));
}

Vec2 Player::ReachItem(const std::string& item) {
    WaitForControl();
    if (!Holds(item)) GiveUp("'{}' is not in the inventory.", item);
    const auto inventory = InventorySystem::instance->visualiser;
    const auto slot = inventory->GetUIInteractableFromPickup(InventorySystem::instance->FindHeld(ItemNamed(item)));
    // A slot in the closed extra inventory cannot be pressed, so the panel is opened first and
    // given time to slide.
    if (inventory->IsInExtraInventory(slot) && !inventory->IsExtraInventoryShowing()) {
        Tap(inventory->Owner()->FindChild("Panel/Toggle"));
        Wait(1);
    }
    return Spot(slot).point;
}

void Player::TapAndPause(const Spot& spot) {
    Tap(spot);
    Wait(kPauseSeconds);
}

void Player::Touch(const std::string& thing) {
    TapAndPause(Reach(thing));
}

void Player::Take(const std::string& thing) {
    // Read before the touch, as the pick-up may be gone afterwards.
    const std::string item = Get<PickUpInteractable>(thing)->ItemDefinition()->Name();
    Touch(thing);
    WaitUntil([&] { return Holds(item); }, 10);
    Wait(kCatchUpSeconds);
}

void Player::Use(const std::string& item, const std::string& place) {
    // Walks and pans first, so that the slot's point is taken with the view already in place. The
    // place is reached again below, because opening the extra inventory may have covered the point
    // found here.
    Reach(place);
    const Vec2 slot = ReachItem(item);
    const Vec2 target = Reach(place);
    Press(slot);
    Wait(kPauseSeconds);
    MoveTo(target, kPauseSeconds);
    Release();
    Wait(kPauseSeconds);
}

void Player::Talk(const std::string& talker) {
    Reach(talker);
    // Lets earlier speech finish, or its bubble would pass for this talker's answer.
    WaitForSilence();
    Touch(talker);
    if (!UISpaceText::instance->IsShowing()) GiveUp("'{}' says nothing.", talker);
    WaitForSilence();
}

void Player::TalkThrough(const std::string& talker) {
    const auto speaker = Get<TalkInteractable>(talker);
    for (int line = 0; line < kMostTries; ++line) {
        Talk(talker);
        if (!speaker || !speaker->GetTalking() || !speaker->Owner()->IsActiveInHierarchy()) return;
        // The line that another touch would play; if it has been heard before, the talker has
        // started to repeat itself.
        const TalkStruct* next = speaker->LineAt(speaker->GetTalkingIndex());
        if (!next || next->HasBeenPlayed) return;
    }
    GiveUp("'{}' never stops talking.", talker);
}

void Player::DragAndHold(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    MoveTo(to, seconds);
    Wait(kCatchUpSeconds);
    Release();
    Wait(kPauseSeconds);
}

void Player::Slide(const std::string& thing, Vec2 travel, double seconds) {
    const Vec2 grip = Reach(thing);
    const Vec3 position = Find(thing)->Position();
    // Both ends are projected to the screen and only their difference is added to the grip. If
    // they land at x = 600 and 700, a grip at 620 is let go at 720, so the thing does not jump to
    // the finger.
    DragAndHold(grip, grip + Spot::InWorld(position + Vec3(travel, 0)).point - Spot::InWorld(position).point, seconds);
}

void Player::SlideTo(const std::string& thing, const std::string& target, double seconds) {
    Reach(thing);
    Slide(thing, Find(target)->Position() - Find(thing)->Position(), seconds);
}

void Player::Turn(const std::string& thing, float degrees) {
    constexpr float kDegreesPerSecond = 180;
    Reach(thing);
    const Vec2 pivot = Spot::InWorld(Find(thing)->Position()).point;
    // The open point farthest from the pivot, since near the pivot a small movement would mean a
    // large angle.
    const Vec2 grip = std::ranges::max(OpenPoints(Find(thing)), {}, [&](Vec2 at) { return glm::distance(at, pivot); });
    // At 30 frames a second, 45 degrees take 0.25 s, or 7.5 frames, cut to 7 and raised to 8. The
    // added one also keeps the division below from being by zero.
    const int frames = 1 + static_cast<int>(std::abs(degrees) / kDegreesPerSecond / Machine().FrameSeconds());
    Press(grip);
    for (int frame = 1; frame <= frames; ++frame) {
        // Each point is turned from the original grip, so that rounding does not add up, and
        // follows the arc instead of cutting across it.
        MoveTo(pivot + Vec2(FromEuler({0, 0, degrees * frame / frames}) * Vec3(grip - pivot, 0)));
    }
    Wait(kCatchUpSeconds);
    Release();
    Wait(kPauseSeconds);
}

void Player::WaitForControl() {
    WaitUntil(HasControl, kLongestSceneSeconds);
}

void Player::WaitForSilence() {
    // The bubble is gone for a moment between two lines that follow each other.
    double quiet = 0;
    WaitUntil(
        [&] {
            const bool talking = UISpaceText::instance && UISpaceText::instance->IsShowing();
            // Any speech starts the count again. At 30 frames a second, the eleventh quiet check
            // in a row passes 0.35 s.
            quiet = talking ? 0 : quiet + Machine().FrameSeconds();
            return quiet > kPauseSeconds;
        },
        kLongestSceneSeconds);
}

void Player::TakePicturesInto(const std::filesystem::path& folder) {
    // Deletes everything in the folder, not just earlier pictures.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    pictureFolder = folder;
}

void Player::Look(const std::string& caption) {
    if (pictureFolder.empty()) return;
    std::string name = fmt::format("{:03}-{}", ++picturesTaken, caption);
    // A caption may be a path, and its slashes would name folders: "Panel/Toggle" as the second
    // picture becomes "002-Panel-Toggle".
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '-');
    SaveScreenshot(pictureFolder / (name + ".png"));
}

bool Player::InScene(const std::string& name) {
    return Scenes::Active().name == name;
}

bool Player::InView(const std::string& view) {
    return CurrentView() && CurrentView()->Owner() == World::Find(view);
}

bool Player::Holds(const std::string& item) {
    return InventorySystem::instance && InventorySystem::instance->FindHeld(ItemNamed(item));
}

int Player::StateOf(const std::string& item) {
    return ItemNamed(item)->CurrentStateIndex();
}

bool Player::Reached(const std::string& item, const std::string& state) {
    const int index = ItemNamed(item)->IndexOfState(state);
    // Without this, the index -1 of a misspelt state would count as reached from the start.
    if (index < 0) GiveUp("'{}' has no state '{}'.", item, state);
    return StateOf(item) >= index;
}

bool Player::HasControl() {
    if (InteractionManager::IsMenuActive() || InteractionManager::IsInCutscene()) return false;
    return CurrentView() && !CameraManager2D::instance->isTransitioning;
}

std::optional<AudioGroup> Player::HeardIn(const std::string& clip) {
    for (const auto& source : World::FindAll<AudioSource>()) {
        // A muted or stopped source does not count; the first audible one decides the group.
        if (source->IsPlaying() && source->volume > 0 && source->Clip() && source->Clip()->Name() == clip) {
            return source->group;
        }
    }
    return std::nullopt;
}

void ExpectEachPressMoves(Player& player, std::span<const Press> presses) {
    const auto pose = [](const Ref<SceneObject>& object) {
        return std::tuple(object->LocalPosition(), object->LocalRotation(), object->LocalScale());
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.thing);
        // Reached before the pose is taken, so that walking and panning are over when the
        // comparison starts.
        const Vec2 spot = player.Reach(press.thing);
        const auto moved = player.Find(press.answer ? press.answer : press.thing);
        const auto before = pose(moved);
        player.Tap(spot);
        bool changed = false;
        // Ten waits of 0.05 s make the half second allowed.
        for (int frame = 0; frame < 10 && !changed; ++frame) {
            player.Wait(0.05);
            changed = pose(moved) != before;
        }
        EXPECT_TRUE(changed);
        // Lets this movement settle, so that it is not taken for the answer to the next press.
        player.Wait(1);
    }
}

}  // namespace Brackwood
