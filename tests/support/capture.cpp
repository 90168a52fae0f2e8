/*
 * Reads raw interleaved 16-bit stereo captures and reduces them to forms the tests compare:
 * trimmed spans, one channel, runs of equal frames, zero crossings, and stretches of constant
 * level. Frame f is samples 2f (left) and 2f+1 (right). pieces() splits a capture at silence and
 * at level changes. heard() merges consecutive pieces of one level into one recording, and
 * describe() renders heard()'s result for messages.
 */
#include "support/capture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numeric>

namespace capture {

Samples read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    // Keeps only whole 4-byte frames: a 10-byte file gives 2 frames and 4 samples, and an
    // unreadable file gives none.
    Samples out(bytes.size() / 4 * 2);
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(std::int16_t));
    return out;
}

Samples trimmed(const Samples& stereo, int threshold) {
    auto loud = [threshold](std::int16_t s) { return std::abs(static_cast<int>(s)) > threshold; };
    const auto first = std::find_if(stereo.begin(), stereo.end(), loud);
    if (first == stereo.end())
        return {};
    const auto last = std::find_if(stereo.rbegin(), stereo.rend(), loud).base();
    // Widen to whole frames.
    const auto begin = (first - stereo.begin()) / 2 * 2;
    // Rounds the start down and the one-past-end up to even indices: loud samples 3 and 4 give
    // begin 2, last 5 and end 6, which is frames 1 and 2.
    const auto end = (last - stereo.begin() + 1) / 2 * 2;
    return {stereo.begin() + begin, stereo.begin() + end};
}

Samples channel(const Samples& stereo, int index) {
    Samples out;
    for (std::size_t i = static_cast<std::size_t>(index); i < stereo.size(); i += 2)
        out.push_back(stereo[i]);
    return out;
}

std::vector<Run> runs(const Samples& stereo) {
    std::vector<Run> out;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        if (!out.empty() && out.back().left == stereo[i] && out.back().right == stereo[i + 1])
            ++out.back().frames;
        else
            out.push_back({stereo[i], stereo[i + 1], 1});
    }
    return out;
}

int zeroCrossings(const Samples& mono, int hysteresis) {
    int crossings = 0;
    int sign = 0;
    for (std::int16_t s : mono) {
        // Samples inside the hysteresis band map to 0 and leave the remembered sign alone, so with
        // 500 the run 600, 100, -700 counts one crossing.
        const int now = s > hysteresis ? 1 : s < -hysteresis ? -1 : 0;
        if (now != 0 && sign != 0 && now != sign)
            ++crossings;
        if (now != 0)
            sign = now;
    }
    return crossings;
}

bool contains(const Samples& haystack, const Samples& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

Samples withoutSilence(const Samples& stereo, std::size_t frames) {
    Samples out;
    std::size_t zeros = 0; // all-zero frames held back
    // Held-back zero frames are written out only when their run was shorter than frames: with 3, a
    // run of two zero frames survives and a run of three vanishes.
    auto flush = [&](bool keep) {
        if (keep)
            out.insert(out.end(), zeros * 2, 0);
        zeros = 0;
    };
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        if (stereo[i] == 0 && stereo[i + 1] == 0) {
            ++zeros;
            continue;
        }
        flush(zeros < frames);
        out.push_back(stereo[i]);
        out.push_back(stereo[i + 1]);
    }
    // Settles a zero run at the very end in the same way.
    flush(zeros < frames);
    return out;
}

std::vector<Piece> pieces(const Samples& stereo, int tolerance) {
    std::vector<Piece> out;
    std::size_t silent = 0;
    const std::size_t frames = stereo.size() / 2;
    for (std::size_t f = 0; f < frames; ++f) {
        const int l = stereo[2 * f];
        const int r = stereo[2 * f + 1];
        if (std::abs(l) <= tolerance && std::abs(r) <= tolerance) {
            ++silent;
            continue;
        }
        Piece* last = out.empty() ? nullptr : &out.back();
        // Extends the last piece only when there has been no silence since it and both channels
        // are near its level, the first frame's left sample, so slow drift cannot stretch a piece.
        if (silent == 0 && last != nullptr && std::abs(l - last->level) <= tolerance &&
            std::abs(r - last->level) <= tolerance) {
            ++last->frames;
            continue;
        }
        out.push_back({static_cast<std::int16_t>(l), f, 1, silent});
        silent = 0;
    }
    return out;
}

std::size_t Heard::frames() const {
    return std::accumulate(pieces.begin(), pieces.end(), std::size_t{0});
}

std::vector<Heard> heard(const Samples& stereo, int tolerance) {
    std::vector<Heard> out;
    for (const Piece& p : pieces(stereo, tolerance)) {
        // Merges with the previous recording even across silence when the levels match; the later
        // piece's silence becomes a gap instead.
        if (!out.empty() && std::abs(p.level - out.back().level) <= tolerance) {
            out.back().pieces.push_back(p.frames);
            out.back().gaps.push_back(p.silenceBefore);
        } else {
            out.push_back({p.level, {p.frames}, {}, p.silenceBefore});
        }
    }
    return out;
}

std::string describe(const std::vector<Heard>& heard, std::size_t rate) {
    std::string out;
    for (const Heard& h : heard) {
        out += std::to_string(h.level);
        for (std::size_t i = 0; i < h.pieces.size(); ++i) {
            out += i > 0 ? '+' : ':';
            // Truncates to whole milliseconds: 2640 frames at 48000 give 55.
            out += std::to_string(h.pieces[i] * 1000 / rate);
        }
        out += "ms ";
    }
    return out;
}

} // namespace capture
