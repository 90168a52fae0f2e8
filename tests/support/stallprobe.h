#pragma once

// Whether the machine itself stopped while a sound played. A thread of
// real-time priority on each processor asks to wake every millisecond and
// notes how late it woke at worst. Nothing on the machine can delay such a
// thread for long; a virtual machine whose host takes its processors away
// (one or all of them) can, and then every
// sound server loses sound, whatever its clients do: a server whose cycle is
// 21 ms (PipeWire's) misses a cycle when all stops for longer than that.
// Tests that count what a server lost tell those stalls apart by it.

#include <atomic>
#include <thread>
#include <vector>

class StallProbe {
public:
    StallProbe();
    ~StallProbe();
    StallProbe(const StallProbe&) = delete;
    StallProbe& operator=(const StallProbe&) = delete;

    // Ends the watch; what follows reports on it.
    void stop();
    // The worst delay of a wake-up on any processor, in milliseconds.
    double worstLateMs() const;
    // Whether the thread ran with real-time priority: without it, a busy
    // machine delays it too and the figure tells less.
    bool realTime() const { return realTime_; }
    // What the host took from this virtual machine meanwhile (steal time in
    // /proc/stat), in milliseconds; 0 on a machine of its own.
    double stolenMs() const { return stolenMs_; }

private:
    void watch(int cpu, double& worstNs); // cpu -1: not pinned

    long long stealFrom_;
    double stolenMs_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> realTime_{true};
    std::vector<double> worstNs_; // per processor, written by its thread until stop()
    std::vector<std::thread> threads_;
};
