#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace art {

/// Runs `job` for each index below `count` on every core, and returns the messages of those that threw.
inline std::vector<std::string> RunInParallel(size_t count, const std::function<void(size_t)>& job) {
    std::vector<std::string> faults;
    std::mutex faultsMutex;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& fault) {
                const std::lock_guard lock(faultsMutex);
                faults.emplace_back(fault.what());
            }
        }
    };

    std::vector<std::thread> workers(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    return faults;
}

}  // namespace art
