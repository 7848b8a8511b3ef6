#include "support/resident_peak.h"

#include <sys/mman.h>

#include <cstring>
#include <thread>
#include <vector>

namespace Brackwood {
namespace {

constexpr std::size_t kEach = 160 << 10;
constexpr int kThreads = 6;

/// Maps and touches so many bytes, which stay held until given back.
struct Held {
    explicit Held(std::size_t bytes) : bytes(bytes) {
        memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        std::memset(memory, 1, bytes);
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { ::munmap(memory, bytes); }

    std::size_t bytes;
    void* memory;
};

// What a few threads hold is counted as the kernel's own peak may not count it, and so is a block that comes and goes
// between two looks.
TEST(ResidentPeak, CountsWhatThreadsHeldBeforeABlockWasGivenBack) {
#ifdef __SANITIZE_ADDRESS__
    // The leak checker's thread, made at the end to stop all the others, is watched too: it stops the watcher and then
    // waits for it.
    GTEST_SKIP() << "The count cannot be made beside the leak checker.";
#endif
    ResidentPeak& peak = ResidentPeak::Watch();
    peak.Restart();
    const double before = peak.Megabytes();

    std::vector<std::unique_ptr<Held>> kept(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
        std::jthread([&kept, thread] { kept[thread] = std::make_unique<Held>(kEach); });
    }
    const std::size_t countsBefore = peak.Counts();
    { const Held block(16 << 20); }

    EXPECT_GT(peak.Counts(), countsBefore);
    EXPECT_GE(peak.Megabytes() - before, 16.0 + kThreads * kEach / 1048576.0);
}

}  // namespace
}  // namespace Brackwood
