#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>

namespace Brackwood::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Copies the log into `file` from now on. A file that cannot be written gives a warning.
void AlsoWriteTo(const std::filesystem::path& file);
/// Sends every line to `listener` in place of standard error; an empty listener undoes that.
void Divert(std::function<void(Level, const std::string&)> listener);

}  // namespace Brackwood::Log
