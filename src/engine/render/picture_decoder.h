#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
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

/// The decoding of one file, done on one thread from start to end. The memory for its pixels is taken as the job is
/// made, on the thread that makes it; all else that the decoding needs is taken and given back on the thread that
/// decodes.
class DecodeJob {
public:
    explicit DecodeJob(std::filesystem::path file);
    DecodeJob(const DecodeJob&) = delete;
    DecodeJob& operator=(const DecodeJob&) = delete;

    /// Decodes the file on this thread. Once only.
    void Finish();
    bool IsFinished() const { return finished; }

    /// Once finished: the picture, or one clear pixel and what was wrong.
    PreparedPicture result;
    std::string error;

private:
    std::filesystem::path file;
    Picture room;
    std::atomic<bool> finished = false;
};

/// Works through decode jobs in the background, oldest first.
///
/// The game's thread never decodes a job that it has handed over, and never lets go of one that a worker may still be
/// decoding, so a job is made and freed on the game's thread. Which thread decodes a picture, and when, then makes no
/// difference to what lies where in the game's own heap, and the game's memory is the same from one run to the next.
class PictureDecoder {
public:
    PictureDecoder() = default;
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    /// The job must be awaited or withdrawn before it is freed.
    void Enqueue(DecodeJob& job);
    /// Until the job is decoded. One that no worker has begun is put first.
    void Await(const DecodeJob& job);
    /// Takes the job back. One that a worker has begun is waited for.
    void Withdraw(const DecodeJob& job);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    /// Told whenever a job is finished.
    std::condition_variable finishedOne;
    std::deque<DecodeJob*> queue;
    std::vector<std::jthread> workers;
};

}  // namespace Brackwood
