#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Brackwood {

/// Takes the log for as long as it lives. A warning or an error that nobody has asked about fails the test.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog();

    /// Whether a line has this text in it. Every such line is excused.
    testing::AssertionResult Contains(std::string_view text);
    std::vector<std::string> Lines() const;
    /// The warnings and errors that nobody has asked about yet.
    std::vector<std::string> Unexpected() const;
    void Clear();

private:
    struct Line {
        std::string text;
        bool unexpected = false;
    };

    std::vector<Line> lines;
};

}  // namespace Brackwood
