#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/patches.h"

namespace Brackwood {

/// A picture made ready for drawing. Its colours are premultiplied, so that filtering leaves no dark fringe.
struct PreparedPicture {
    PreparedPicture() = default;
    explicit PreparedPicture(Picture source);

    Picture picture;
    std::vector<Patch> patches;
};

/// The decoding of one file, done by whichever thread comes to it first. The memory for its pixels is taken as the
/// job is made, on the thread that makes it.
class DecodeJob {
public:
    explicit DecodeJob(const std::filesystem::path& file);

    /// Decodes the file, or waits for the thread that is doing so.
    void Finish();
    bool IsFinished() const { return finished; }

    /// Once finished: the picture, or one clear pixel and what was wrong.
    PreparedPicture result;
    std::string error;

private:
    std::optional<PngReading> reading;
    std::mutex working;
    std::atomic<bool> finished = false;
};

/// Works through decode jobs in the background. A job that nobody holds any more is skipped.
class PictureDecoder {
public:
    void Enqueue(const std::shared_ptr<DecodeJob>& job);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::weak_ptr<DecodeJob>> queue;
    std::vector<std::jthread> workers;
};

}  // namespace Brackwood
