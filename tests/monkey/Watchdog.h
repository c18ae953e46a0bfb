#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace monkey {

// Ends the process when the storm stops making progress, so that a hang in
// the window is reported with its seed instead of waiting for ctest's
// timeout, which tells nothing about where it hung.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}

    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    Watchdog(Watchdog&&) = delete;
    Watchdog& operator=(Watchdog&&) = delete;

    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    // Called before each action of the storm.
    void Progress(std::uint32_t seed, std::uint64_t action) {
        seed_ = seed;
        action_ = action;
        ++ticks_;
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        std::uint64_t seen = ticks_;
        while (!wake_.wait_for(lock, limit_, [this] { return stopped_; })) {
            if (ticks_ == seen) {
                static_cast<void>(
                    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
                    std::fprintf(stderr, "FAIL: seed %u hung: action %llu took more than %llds\n",
                                 seed_.load(), static_cast<unsigned long long>(action_.load()),
                                 static_cast<long long>(limit_.count())));
                std::abort();
            }
            seen = ticks_;
        }
    }

    std::chrono::seconds limit_;
    std::atomic<std::uint32_t> seed_ = 0;
    std::atomic<std::uint64_t> action_ = 0;
    std::atomic<std::uint64_t> ticks_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    std::thread thread_;
};

}  // namespace monkey
