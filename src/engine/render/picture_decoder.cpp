/*
 * Decodes PNG files on worker threads. Making a DecodeJob allocates its pixels on the caller's
 * thread, Enqueue queues a pointer to it, and a worker runs Finish with the mutex released. The
 * queue does not own its jobs, so a job must stay alive until it is finished or withdrawn.
 */
#include "engine/render/picture_decoder.h"

#include <algorithm>
#include <stdexcept>

namespace Brackwood {
namespace {

constexpr std::size_t kWorkerCount = 2;

}  // namespace

PreparedPicture::PreparedPicture(Picture source) : picture(std::move(source)), patches(FindPatches(picture)) {
    for (Pixel& pixel : picture.Pixels()) {
        if (pixel.a == 255) continue;
        // Multiplies by alpha, rounding to the nearest: 200 at alpha 128 gives 25727 / 255, or
        // 100.
        const auto scale = [&](std::uint8_t value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

DecodeJob::DecodeJob(std::filesystem::path file) : file(std::move(file)) {
    try {
        room = Picture::RoomFor(this->file);
    } catch (const std::exception& fault) {
        error = fault.what();
    }
}

void DecodeJob::Finish() {
    if (finished) throw std::logic_error("a picture is decoded once");
    if (error.empty()) {
        try {
            room.ReadFrom(file);
            result = PreparedPicture(std::move(room));
        } catch (const std::exception& fault) {
            error = fault.what();
        }
    }
    // A failed job still yields a picture, of one clear pixel.
    if (!error.empty()) result = PreparedPicture(Picture(1, 1));
    room = {};
    // The game's thread may free the job as soon as it sees this.
    finished = true;
}

// The workers start with the first job. Their list is changed outside the lock, so one thread
// should do the enqueuing.
void PictureDecoder::Enqueue(DecodeJob& job) {
    while (workers.size() < kWorkerCount) workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    const std::scoped_lock lock(mutex);
    queue.push_back(&job);
    wake.notify_one();
}

// Moves a waiting job to the front: A, B, C becomes C, A, B. A job that was never enqueued would
// block for good.
void PictureDecoder::Await(const DecodeJob& job) {
    std::unique_lock lock(mutex);
    if (const auto waiting = std::ranges::find(queue, &job); waiting != queue.end()) {
        std::rotate(queue.begin(), waiting, std::next(waiting));
    }
    finishedOne.wait(lock, [&] { return job.IsFinished(); });
}

void PictureDecoder::Withdraw(const DecodeJob& job) {
    std::unique_lock lock(mutex);
    if (const auto waiting = std::ranges::find(queue, &job); waiting != queue.end()) {
        queue.erase(waiting);
        return;
    }
    finishedOne.wait(lock, [&] { return job.IsFinished(); });
}

void PictureDecoder::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
        DecodeJob& next = *queue.front();
        queue.pop_front();
        lock.unlock();
        next.Finish();
        // Locking before the notice keeps a waiter from missing it between its check and its
        // sleep. The job may be gone by now and must not be touched.
        lock.lock();
        finishedOne.notify_all();
    }
}

}  // namespace Brackwood
