/*
 * Writes the title and text of a bug card from what the reporter typed and where the game stood.
 * BugPlace::Current takes a snapshot of scene, cameras and clock; TitlePrefix and LevelContext
 * work from that snapshot alone, so the game may move on meanwhile. BugCard joins their results
 * with the typed fields, trimming these and filling some of the gaps with "Unknown".
 */
#include "devtools/bug_report/bug_card.h"

// PCRE2 needs this before its header; 8 selects the functions for byte strings, which suits UTF-8
// in a std::string.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#include <algorithm>

#include "engine/application.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/scene/enum_name.h"
#include "engine/scene/scenes.h"
#include "interaction/camera/camera_2d_view.h"
#include "interaction/camera/camera_manager.h"
#include "interaction/camera/camera_manager_2d.h"
#include "interaction/camera/camera_node.h"

namespace Brackwood {
namespace {

constexpr std::string_view kBugTag = "[BUG]";

/// In each, the first group is the day and the second the phase.
constexpr std::array kDayPatterns{
    R"(^(?<day>\d+)[_-](?<phase>Morning|Afternoon|Evening|Night)\b)",
    R"(\bDay[_-]?(?<day>\d+)[_-](?<phase>Morning|Afternoon|Evening|Night)\b)",
    R"(^(?<day>\d+)[_-](?<phaseLetter>[MAEN])\b)",
    R"(\b(?<day>\d+)[_-](?<phaseLetter>[MAEN])[_-])",
};

/// The first match, ignoring case, and then its groups; nothing when there is none.
std::vector<std::string> Match(const char* pattern, const std::string& text) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED,
                      PCRE2_CASELESS | PCRE2_UTF | PCRE2_UCP, &error, &errorOffset, nullptr),
        pcre2_code_free};
    if (!code) throw std::runtime_error(fmt::format("Faulty pattern {}", pattern));
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match{
        pcre2_match_data_create_from_pattern(code.get(), nullptr), pcre2_match_data_free};
    // One more than the highest group that matched, or negative when nothing matched or the text
    // is not valid UTF-8. A negative count skips the loop below and leaves the answer empty.
    const int count =
        pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, match.get(), nullptr);

    std::vector<std::string> groups;
    const PCRE2_SIZE* ends = pcre2_get_ovector_pointer(match.get());
    // The offsets come in pairs of start and end. For "Day2_Evening" the second day pattern gives
    // "Day2_Evening", "2" and "Evening".
    for (int group = 0; group < count; ++group, ends += 2) groups.push_back(text.substr(ends[0], ends[1] - ends[0]));
    return groups;
}

bool IsInHallway(const BugPlace& place) {
    return std::ranges::any_of(std::array{place.scene, place.view, place.node},
                               [](const std::string& name) { return !Match("hallway", name).empty(); });
}

// The word must not be empty. The cast matters because `toupper` is undefined for negative values.
char Initial(std::string_view word) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(word.front())));
}

// The answer points into `text` and is good only as long as that lives.
std::string_view OrUnknown(std::string_view text) {
    return IsBlank(text) ? "Unknown" : Trimmed(text);
}

}  // namespace

// Whatever is absent stays empty: a scene without a camera manager has no view or node, and one
// without a clock no moment.
BugPlace BugPlace::Current() {
    BugPlace place{.scene = Scenes::Active().name};
    if (const auto camera = CameraManager2D::instance; camera && camera->currentView) {
        place.view = camera->currentView->Name();
    }
    if (const auto camera = CameraManager::instance; camera && camera->currentNode) {
        place.node = camera->currentNode->Name();
    }
    if (const auto clock = DayPhaseManager::Instance) place.moment = Moment{clock->CurrentDay(), clock->CurrentPhase()};
    return place;
}

std::string BugPlace::TitlePrefix() const {
    const std::string now = moment ? fmt::format("{}_{}", moment->day, Initial(NameOf(moment->phase))) : "";
    // Hallways come first, so there the clock decides and not a day in some name: day 2 in the
    // evening gives "[HW_2_E]".
    if (IsInHallway(*this)) return moment ? "[HW_" + now + "]" : "[HW]";

    // The view's name outranks the node's, and that the scene's; each name is tried with all
    // patterns before the next. "3-e" gives "[3_E]", since case is ignored and Initial raises the
    // letter.
    for (const std::string& name : {view, node, scene}) {
        for (const char* pattern : kDayPatterns) {
            const std::vector<std::string> groups = Match(pattern, name);
            if (!groups.empty()) return fmt::format("[{}_{}]", groups.at(1), Initial(groups.at(2)));
        }
    }
    // The clock speaks only when no name tells the day.
    return moment ? "[" + now + "]" : "";
}

std::string BugPlace::LevelContext() const {
    std::string lines = fmt::format("**Scene:** {}", OrUnknown(scene));
    if (!IsBlank(view)) lines += "\n**View:** " + view;
    if (!IsBlank(node)) lines += "\n**Node:** " + node;
    // Only a hallway's card spells out day and phase here.
    if (moment && IsInHallway(*this)) {
        std::string phase(NameOf(moment->phase));
        phase.front() = static_cast<char>(std::tolower(phase.front()));
        lines += fmt::format("\n**Day:** {}\n**Phase:** {}", moment->day, phase);
    }
    return std::string(Trimmed(lines));
}

std::string BugCard::Title() const {
    std::string_view title = Trimmed(typedTitle);
    // Drops one typed tag in any case, so "[bug] Door stuck" becomes "Door stuck". A title shorter
    // than the tag is no trouble, as `substr` stops at its end.
    if (EqualsIgnoringCase(title.substr(0, kBugTag.size()), kBugTag)) title = Trimmed(title.substr(kBugTag.size()));
    // The outer trim removes the space left over when the prefix or the title is empty.
    return std::string(Trimmed(fmt::format("{} {}", place.TitlePrefix(), title)));
}

// An empty description stays blank, while a missing reporter, frequency or version reads
// "Unknown".
std::string BugCard::Description() const {
    return fmt::format(
        "***Reporter***\n{}\n\n"
        "***Description***\n{}\n\n"
        "***Frequency***\n{}\n\n"
        "***Level***\n{}\n\n"
        "***Build Info***\n**Version:** {}\n**Platform:** {}",
        OrUnknown(reporter), Trimmed(typedDescription), OrUnknown(frequency), place.LevelContext(),
        OrUnknown(Application::Version()), Device::SystemName());
}

}  // namespace Brackwood
