#include "support/stallprobe.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <pthread.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

namespace {

long long stealTicks() {
    std::ifstream stat("/proc/stat");
    std::string cpu;
    long long fields[8] = {}; // user nice system idle iowait irq softirq steal
    stat >> cpu;
    for (auto& f : fields)
        stat >> f;
    return fields[7];
}

double nanoseconds(const timespec& t) {
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

} // namespace

StallProbe::StallProbe() : stealFrom_(stealTicks()) {
    // The processors this process may run on, which need not be numbered
    // from 0 (a container's share of a larger machine).
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &allowed))
                cpus.push_back(cpu);
    if (cpus.empty())
        cpus.push_back(-1); // one watch, wherever it runs
    worstNs_.assign(cpus.size(), 0.0);
    for (std::size_t i = 0; i < cpus.size(); ++i)
        threads_.emplace_back([this, cpu = cpus[i], i] { watch(cpu, worstNs_[i]); });
}

StallProbe::~StallProbe() {
    stop();
}

void StallProbe::stop() {
    if (threads_.empty())
        return;
    stop_ = true;
    for (auto& t : threads_)
        t.join();
    threads_.clear();
    stolenMs_ = static_cast<double>(stealTicks() - stealFrom_) * 1000.0 /
                static_cast<double>(sysconf(_SC_CLK_TCK));
}

double StallProbe::worstLateMs() const {
    return *std::max_element(worstNs_.begin(), worstNs_.end()) / 1e6;
}

void StallProbe::watch(int cpu, double& worstNs) {
    if (cpu >= 0) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        pthread_setaffinity_np(pthread_self(), sizeof set, &set);
    }
    sched_param param{};
    param.sched_priority = 90; // above the sound servers' own threads
    if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) != 0)
        realTime_ = false;
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    while (!stop_) {
        next.tv_nsec += 1000000;
        if (next.tv_nsec >= 1000000000) {
            next.tv_nsec -= 1000000000;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const double late = nanoseconds(now) - nanoseconds(next);
        worstNs = std::max(worstNs, late);
        if (late > 1e6) // after a stall, go on from now rather than catch up
            next = now;
    }
}
