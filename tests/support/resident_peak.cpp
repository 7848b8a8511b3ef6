#include "support/resident_peak.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace Brackwood {
namespace {

#if defined(__x86_64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "The calls that give memory back are listed for x86-64 and ARM64 only."
#endif

/// What the process holds now, in kilobytes. Unlike the peak, this adds up every processor's share. It takes no
/// memory of its own: it runs while another thread waits in a call that gives memory back, perhaps holding the
/// allocator's lock.
long ResidentKilobytes() {
    const int file = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (file < 0) return -1;
    std::array<char, 4096> text{};
    std::size_t length = 0;
    for (ssize_t got = 1; got > 0 && length<text.size(); length += got> 0 ? got : 0) {
        got = ::read(file, text.data() + length, text.size() - length);
    }
    ::close(file);
    const std::string_view all(text.data(), length);
    const std::size_t field = all.find("\nVmRSS:");
    if (field == std::string_view::npos) return -1;
    long kilobytes = 0;
    for (std::size_t at = field + 7; at < all.size() && all[at] != 'k'; ++at) {
        if (all[at] >= '0' && all[at] <= '9') kilobytes = kilobytes * 10 + (all[at] - '0');
    }
    return kilobytes;
}

/// Sends to the watcher every call that can make the process hold less: unmapping, giving pages back, moving or
/// shrinking a mapping, lowering the heap's end, and mapping over what is mapped.
sock_fprog CallsThatGiveBack() {
    static std::array<sock_filter, 14> calls = {{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_munmap, 8, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_madvise, 7, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_mremap, 6, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_brk, 5, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_mmap, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        // The flags of a mapping are its fourth argument; its low half holds them on both machines.
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args) + 3 * sizeof(std::uint64_t)),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, MAP_FIXED, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
    }};
    return {static_cast<unsigned short>(calls.size()), calls.data()};
}

}  // namespace

ResidentPeak& ResidentPeak::Watch() {
    // The kernel goes on stopping the watched threads for as long as the process lives, so the watcher must too.
    static auto* const watch = new ResidentPeak();
    if (watch->listener < 0)
        throw std::runtime_error("The kernel does not let the game's memory be watched: " + watch->fault);
    return *watch;
}

ResidentPeak::ResidentPeak() {
    // The watcher is made first, so that the kernel does not stop it too.
    std::thread([this] {
        watching.wait(false);
        Answer();
    }).detach();

    sock_fprog calls = CallsThatGiveBack();
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0) {
        listener = static_cast<int>(
            ::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &calls));
    }
    if (listener < 0) fault = std::strerror(errno);
    Restart();
    watching = true;
    watching.notify_one();
}

void ResidentPeak::Answer() {
    if (listener < 0) return;
    for (;;) {
        seccomp_notif call{};
        if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
            if (errno == EINTR || errno == ENOENT) continue;
            return;
        }
        const long now = ResidentKilobytes();
        for (long held = peakKilobytes; now > held && !peakKilobytes.compare_exchange_weak(held, now);) {
        }
        ++counts;
        seccomp_notif_resp answer{};
        answer.id = call.id;
        answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer);
    }
}

void ResidentPeak::Restart() {
    peakKilobytes = ResidentKilobytes();
}

double ResidentPeak::Megabytes() const {
    return static_cast<double>(std::max(peakKilobytes.load(), ResidentKilobytes())) / 1024;
}

}  // namespace Brackwood
