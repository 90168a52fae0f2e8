#pragma once

// Reading what was recorded from the sound server's sink: raw interleaved
// signed 16-bit stereo at 48 kHz, silence included.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace capture {

using Samples = std::vector<std::int16_t>;

Samples read(const std::string& path);

// The frames from the first to the last one with a sample louder than
// `threshold`; empty when there is none.
Samples trimmed(const Samples& stereo, int threshold = 0);

Samples channel(const Samples& stereo, int index);

// Runs of identical frames, in order.
struct Run {
    std::int16_t left;
    std::int16_t right;
    std::size_t frames;
    bool operator==(const Run&) const = default;
};
std::vector<Run> runs(const Samples& stereo);

// Sign changes of a mono signal, ignoring wiggles smaller than `hysteresis`.
int zeroCrossings(const Samples& mono, int hysteresis = 500);

bool contains(const Samples& haystack, const Samples& needle);

// `stereo` without its stretches of at least `frames` all-zero frames: what
// was played, without the silence a server inserts when it runs dry under
// load, however short (a next sound a few frames late). No recording of the
// tests holds such a stretch of its own: their tones pass zero in one frame.
Samples withoutSilence(const Samples& stereo, std::size_t frames = 3);

// A stretch of frames at one constant level (both channels within
// `tolerance` of its first frame) with silence or another level around it:
// how a recording of a constant level comes out of a sound server. A dropout
// splits a recording into two pieces of the same level; a cut end shortens
// its piece.
struct Piece {
    std::int16_t level; // the left channel of its first frame
    std::size_t start;  // first frame, from the start of the capture
    std::size_t frames;
    std::size_t silenceBefore; // silent frames since the previous piece (or the start)
};
std::vector<Piece> pieces(const Samples& stereo, int tolerance = 0);

// Recordings of constant levels as heard one after another: consecutive
// pieces of one level are one recording that came in pieces (a dropout).
struct Heard {
    std::int16_t level;
    std::vector<std::size_t> pieces; // frames of each piece, in order
    std::vector<std::size_t> gaps;   // silent frames between them
    std::size_t silenceBefore;       // since the recording before (or the start)
    std::size_t frames() const;      // all its pieces together
    // In one piece, all `length` frames of it.
    bool whole(std::size_t length) const { return pieces.size() == 1 && frames() == length; }
    bool operator==(const Heard&) const = default;
};
std::vector<Heard> heard(const Samples& stereo, int tolerance = 0);
// Like "1400:100ms 2800:54+55ms", for messages.
std::string describe(const std::vector<Heard>& heard, std::size_t rate);

} // namespace capture
