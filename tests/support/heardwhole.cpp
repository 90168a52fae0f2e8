#include "support/heardwhole.h"

#include "support/ci.h"
#include "support/testreading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace testreading;

// Every recording heard in order by both recorders, none longer than its
// file; and each whole, in one piece, unless the machine stalled meanwhile
// or the recorders heard its break differently.
void expectHeardWhole(const std::vector<std::vector<capture::Heard>>& recorders, int count,
                      const StallProbe& stalls, const std::function<std::string(int)>& about) {
    std::string heard;
    for (std::size_t r = 0; r < recorders.size(); ++r)
        heard.append("\n  recorder ")
            .append(std::to_string(r))
            .append(": ")
            .append(capture::describe(recorders[r], kRate));
    for (const auto& got : recorders)
        ASSERT_EQ(got.size(), static_cast<std::size_t>(count)) << "heard" << heard;
    bool stalled = stalls.worstLateMs() >= kMachineStallMs;
    if (!stalls.realTime()) {
        // Without real-time priority the watch is delayed by the load too
        // and cannot tell a stall of the machine; in CI it must be able to.
        if (inCi())
            ADD_FAILURE() << "no real-time priority to watch the machine for stalls";
        std::printf("cannot watch the machine for stalls: breaks are not checked\n");
        stalled = true;
    }
    int broken = 0;
    int misheard = 0;
    for (int i = 0; i < count; ++i) {
        bool whole = true;
        for (const auto& got : recorders) {
            const capture::Heard& h = got[static_cast<std::size_t>(i)];
            EXPECT_NEAR(h.level, levelOf(i), kTolerance) << about(i) << "; heard" << heard;
            ASSERT_LE(h.frames(), framesOf(i)) << about(i) << "; heard" << heard;
            whole = whole && h.whole(framesOf(i));
        }
        if (whole)
            continue;
        const bool alike = std::all_of(recorders.begin(), recorders.end(), [&](const auto& got) {
            return got[static_cast<std::size_t>(i)] ==
                   recorders.front()[static_cast<std::size_t>(i)];
        });
        (alike ? broken : misheard) += 1;
        EXPECT_TRUE(stalled || !alike)
            << about(i) << " was heard broken by every recorder, and the machine stalled for "
            << "no more than " << stalls.worstLateMs() << " ms; heard" << heard;
    }
    std::printf("%d of %d recordings broken, %d more heard differently by the recorders; the "
                "machine stalled for up to %.1f ms (%.0f ms taken by the host)\n",
                broken, count, misheard, stalls.worstLateMs(), stalls.stolenMs());
}

std::vector<double> silencesBetweenMs(const std::vector<capture::Heard>& heard) {
    std::vector<double> silences;
    for (std::size_t p = 1; p < heard.size(); ++p)
        silences.push_back(static_cast<double>(heard[p].silenceBefore) * 1000.0 / kRate);
    std::sort(silences.begin(), silences.end());
    return silences;
}
