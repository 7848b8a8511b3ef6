/*
 * Sends each line to the log file, if one is set, and then to either the listener or stderr, not
 * both. AlsoWriteTo and Divert set these optional outputs in one shared Outputs, which Write reads
 * on each call.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

#include "engine/platform/files.h"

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
    // Built on the first call, so that code logging during static initialisation finds it ready.
    static Outputs outputs;
    return outputs;
}

/// The log's copy in a file of the player's, which may be anything that a tester left there.
class FileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit FileSink(const std::filesystem::path& path) : file(path) {}

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        // The base sink holds its mutex around this call, so no lock is taken here.
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        file.Write({line.data(), line.size()});
    }
    // Nothing is buffered in this class: each line is handed to the file as it comes.
    void flush_() override {}

private:
    Files::Appender file;
};

}  // namespace

void Write(Level level, const std::string& line) {
    // Indexed by the value of Level, so the order here must follow that enum: 0 is info, 1 a
    // warning, 2 an error.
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
        auto logger = std::make_unique<spdlog::logger>("brackwood", std::make_shared<FileSink>(file));
        logger->set_pattern("%Y-%m-%d %T.%e [%l] %v");
        // Put in place only once the logger is complete. If making it throws, the earlier outputs
        // stay and carry the warning below.
        TheOutputs().file = std::move(logger);
    } catch (const std::exception& failure) {
        Warning("The log file cannot be written: {}", failure.what());
    }
}

void Divert(std::function<void(Level, const std::string&)> listener) {
    // An empty function ends the diversion, and lines go to stderr again.
    TheOutputs().listener = std::move(listener);
}

}  // namespace Brackwood::Log
