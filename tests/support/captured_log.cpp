/*
 * Collects diverted log lines, marking those above Info as unexpected until a matching Contains
 * call excuses them. Whatever is still marked at Clear, which the destructor also calls, becomes a
 * test failure.
 */
#include "support/captured_log.h"

#include <map>

namespace Brackwood {

CapturedLog::CapturedLog() {
    Log::Divert([this](Log::Level level, const std::string& text) {
        lines.push_back({text, level != Log::Level::Info});
    });
}

CapturedLog::~CapturedLog() {
    // The diversion holds `this`, so it must end before the lines go away.
    Log::Divert({});
    Clear();
}

testing::AssertionResult CapturedLog::Contains(std::string_view text) {
    bool found = false;
    // Goes on past the first match, so that repeats are excused too.
    for (Line& line : lines) {
        if (line.text.find(text) == std::string::npos) continue;
        found = true;
        line.unexpected = false;
    }
    if (found) return testing::AssertionSuccess() << "the log has \"" << text << '"';
    return testing::AssertionFailure() << "the log has only " << testing::PrintToString(Lines());
}

std::vector<std::string> CapturedLog::Lines() const {
    std::vector<std::string> texts;
    for (const Line& line : lines) texts.push_back(line.text);
    return texts;
}

std::vector<std::string> CapturedLog::Unexpected() const {
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        if (line.unexpected) texts.push_back(line.text);
    }
    return texts;
}

void CapturedLog::Clear() {
    // Groups equal texts: three identical warnings give one failure with "(x3)", in order of text,
    // not of logging.
    std::map<std::string, int> unexpected;
    for (const Line& line : lines) {
        if (line.unexpected) ++unexpected[line.text];
    }
    for (const auto& [text, times] : unexpected) ADD_FAILURE() << "Unexpected in the log (x" << times << "): " << text;
    lines.clear();
}

}  // namespace Brackwood
