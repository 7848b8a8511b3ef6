#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Brackwood::Log {
namespace {

/// The log belongs to the process, not to an application: start-up and shutdown write to it too.
struct Outputs {
    spdlog::logger console{"brackwood", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::unique_ptr<spdlog::logger> file;
    std::function<void(Level, const std::string&)> listener;

    Outputs() { console.set_pattern("[%l] %v"); }
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

}  // namespace

void Write(Level level, const std::string& line) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const auto severity = kLevels[static_cast<int>(level)];
    Outputs& outputs = TheOutputs();
    if (outputs.file) outputs.file->log(severity, line);
    if (outputs.listener) {
        outputs.listener(level, line);
    } else {
        outputs.console.log(severity, line);
    }
}

void AlsoWriteTo(const std::filesystem::path& file) {
    try {
        auto logger = std::make_unique<spdlog::logger>(
            "brackwood", std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true));
        logger->set_pattern("%Y-%m-%d %T.%e [%l] %v");
        logger->flush_on(spdlog::level::info);
        TheOutputs().file = std::move(logger);
    } catch (const spdlog::spdlog_ex& failure) {
        Warning("The log file cannot be written: {}", failure.what());
    }
}

void Divert(std::function<void(Level, const std::string&)> listener) {
    TheOutputs().listener = std::move(listener);
}

}  // namespace Brackwood::Log
