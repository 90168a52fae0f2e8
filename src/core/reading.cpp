/*
 * Plays each letter found in a byte string, stopping early when asked.
 */
#include "core/reading.h"

#include "core/letters.h"

namespace core {

std::size_t readText(std::string_view bytes, const PlayRecording& play, const StopReading& stop) {
    std::size_t played = 0;
    for (char c : bytes) {
        if (const Letter* letter = letterByMatchByte(static_cast<unsigned char>(c))) {
            // Stop is asked only before a letter, never for skipped bytes.
            if (stop && stop())
                break;
            play(letter->recording);
            ++played;
        }
    }
    return played;
}

} // namespace core
