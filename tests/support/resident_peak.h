#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace Brackwood {

/// The most memory that the process has held at once, counted page by page.
///
/// The kernel keeps such a peak itself, but it takes it from a count of which each processor holds a share, read
/// without adding up the shares. It can lie most of a megabyte under the truth, by another amount in every run: seven
/// threads that each touch 80 kB on a processor of their own leave it 0.9 MB short. What a process holds only falls
/// when it unmaps or gives back pages, so this has the kernel stop each thread at such a call while a thread of its
/// own reads what the page tables hold, and keeps the most.
class ResidentPeak {
public:
    /// Watches the calling thread and every thread that it makes from now on, to the end of the process. The first
    /// call must come before the threads to be watched are made. Throws where the kernel does not allow it. Not for a
    /// process with the leak checker, whose thread, stopping all others at the end, is watched as well.
    static ResidentPeak& Watch();

    ResidentPeak(const ResidentPeak&) = delete;
    ResidentPeak& operator=(const ResidentPeak&) = delete;

    /// From now on, the peak counts from what the process holds now.
    void Restart();
    double Megabytes() const;
    /// How often a thread was stopped to count, since the process began.
    std::size_t Counts() const { return counts; }

private:
    ResidentPeak();
    void Answer();

    int listener = -1;
    /// Set once the kernel has been asked to stop the watched threads.
    std::atomic<bool> watching = false;
    std::string fault;
    std::atomic<long> peakKilobytes = 0;
    std::atomic<std::size_t> counts = 0;
};

}  // namespace Brackwood
