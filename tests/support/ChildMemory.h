#pragma once

// Runs a piece of work in a child process (fork) and measures what it took: the wall-clock time and
// the growth of the child's resident memory at its peak over what it held when the work began
// (Linux: the peak is reset through /proc/self/clear_refs, then read as VmHWM). The test process
// itself is left as it was, so a measurement is not disturbed by what earlier tests allocated and
// freed, and memory the work leaves behind goes with the child.
//
// Under AddressSanitizer the resident figure also counts blocks freed a while ago (they wait in its
// quarantine before they are used again) and the red zones around each block; the child then also
// counts, through the sanitizer's allocation hooks, the heap blocks alive at once: heapGrowthKb, the
// peak of the live heap's growth over the start, what the work itself holds.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define VANTROSE_HEAP_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTROSE_HEAP_HOOKS 1
#endif
#endif

#ifdef VANTROSE_HEAP_HOOKS
extern "C" {
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                              void (*free_hook)(const volatile void*));
}
#endif

namespace vt::test
{

struct ChildRun {
    bool ran = false;       // the child ran the work and reported back
    double seconds = 0;     // wall-clock time of the work
    long peakGrowthKb = 0;  // peak resident memory above the start (kB)
    long heapGrowthKb = -1; // peak of the live heap above the start (kB); -1 when not counted
    std::string result;     // what the work returned
    // The figure that says what the work holds: the live heap where it is counted, else the
    // resident memory.
    long growthKb() const { return heapGrowthKb >= 0 ? heapGrowthKb : peakGrowthKb; }
};

namespace detail
{

// A "Vm...:" figure of /proc/self/status (kB); -1 when it cannot be read.
inline long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0)
            return std::stol(line.substr(n));
    return -1;
}

inline bool WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t w = ::write(fd, text.data() + done, text.size() - done);
        if (w <= 0)
            return false;
        done += static_cast<std::size_t>(w);
    }
    return true;
}

#ifdef VANTROSE_HEAP_HOOKS
inline std::atomic<long long> g_heapLive{0};
inline std::atomic<long long> g_heapPeak{0};
inline void CountAllocation(const volatile void*, std::size_t size)
{
    const long long now = g_heapLive += static_cast<long long>(size);
    long long peak = g_heapPeak.load();
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now)) {
    }
}
inline void CountFree(const volatile void* p)
{
    g_heapLive -= static_cast<long long>(__sanitizer_get_allocated_size(p));
}
#endif

} // namespace detail

// `work` runs in the child; its result (a short text) comes back in ChildRun::result.
inline ChildRun RunInChild(const std::function<std::string()>& work)
{
    ChildRun run;
    int fds[2];
    if (::pipe(fds) != 0)
        return run;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return run;
    }
    if (pid == 0) {
        ::close(fds[0]);
        {
            std::ofstream reset("/proc/self/clear_refs");
            reset << "5"; // the peak resident size starts again from the current one
        }
        long heapKb = -1;
#ifdef VANTROSE_HEAP_HOOKS
        const bool hooked =
            __sanitizer_install_malloc_and_free_hooks(detail::CountAllocation, detail::CountFree) != 0;
#endif
        const long before = detail::StatusKb("VmRSS:");
        const auto t0 = std::chrono::steady_clock::now();
        const std::string result = work();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const long peak = detail::StatusKb("VmHWM:");
#ifdef VANTROSE_HEAP_HOOKS
        if (hooked)
            heapKb = static_cast<long>(detail::g_heapPeak.load() / 1024);
#endif
        const std::string report = std::to_string(seconds) + "\n" + std::to_string(peak - before) + "\n" +
                                   std::to_string(heapKb) + "\n" + result;
        detail::WriteAll(fds[1], report);
        ::close(fds[1]);
        ::_exit(before >= 0 && peak >= 0 ? 0 : 1);
    }
    ::close(fds[1]);
    std::string report;
    char buf[4096];
    for (;;) {
        const ssize_t r = ::read(fds[0], buf, sizeof buf);
        if (r <= 0)
            break;
        report.append(buf, static_cast<std::size_t>(r));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return run;
    const std::size_t a = report.find('\n');
    const std::size_t b = a == std::string::npos ? a : report.find('\n', a + 1);
    const std::size_t c = b == std::string::npos ? b : report.find('\n', b + 1);
    if (c == std::string::npos)
        return run;
    run.seconds = std::stod(report.substr(0, a));
    run.peakGrowthKb = std::stol(report.substr(a + 1, b - a - 1));
    run.heapGrowthKb = std::stol(report.substr(b + 1, c - b - 1));
    run.result = report.substr(c + 1);
    run.ran = true;
    return run;
}

} // namespace vt::test
