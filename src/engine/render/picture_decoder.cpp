#include "engine/render/picture_decoder.h"

namespace Brackwood {
namespace {

constexpr std::size_t kWorkerCount = 2;

}  // namespace

PreparedPicture::PreparedPicture(Picture source) : picture(std::move(source)), patches(FindPatches(picture)) {
    for (Pixel& pixel : picture.Pixels()) {
        if (pixel.a == 255) continue;
        const auto scale = [&](std::uint8_t value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

DecodeJob::DecodeJob(const std::filesystem::path& file) {
    try {
        reading.emplace(file);
    } catch (const std::exception& fault) {
        error = fault.what();
    }
}

void DecodeJob::Finish() {
    const std::scoped_lock lock(working);
    if (finished) return;
    try {
        if (reading) result = PreparedPicture(reading->Finish());
    } catch (const std::exception& fault) {
        error = fault.what();
    }
    reading.reset();
    if (!error.empty()) result = PreparedPicture(Picture(1, 1));
    finished = true;
}

void PictureDecoder::Enqueue(const std::shared_ptr<DecodeJob>& job) {
    while (workers.size() < kWorkerCount) workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    const std::scoped_lock lock(mutex);
    queue.push_back(job);
    wake.notify_one();
}

void PictureDecoder::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
        const std::weak_ptr<DecodeJob> next = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        if (const auto job = next.lock()) job->Finish();
        lock.lock();
    }
}

}  // namespace Brackwood
