// Feeds arbitrary bytes to the recording reader as a file, and reads what it
// opens to the end: once as the bytes are, and once with the rate in their
// format chunk changed between 48 kHz and another, so that every input goes
// through both the direct path and the converter's.

#include "sound/wavesource.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One file in memory, rewritten for each input.
struct MemoryFile {
    int fd = memfd_create("recording", 0);
    std::string name = "/proc/self/fd/" + std::to_string(fd);

    void write(const std::uint8_t* data, std::size_t size) const {
        if (ftruncate(fd, 0) != 0)
            std::abort();
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0)
                std::abort();
            done += static_cast<std::size_t>(n);
        }
    }
};

void playToTheEnd(const char* name) {
    auto source = sound::WaveSource::open(name);
    if (source == nullptr)
        return;
    const double seconds = source->seconds();
    if (!std::isfinite(seconds) || seconds <= 0)
        std::abort();
    // Reads of a whole piece and more, and of a few frames, in turn.
    std::vector<std::int16_t> out(2 * (sound::WaveSource::kPieceFrames + 500));
    const std::size_t sizes[] = {out.size(), 2 * 333};
    for (std::size_t i = 0;; ++i) {
        const std::size_t size = sizes[i % 2];
        const std::size_t n = source->read(std::span(out).first(size));
        if (n > size || n % sound::kOutputChannels != 0)
            std::abort();
        if (n == 0)
            break;
    }
}

// The offset of the rate in the first format chunk, or 0 when there is none.
std::size_t rateOffset(const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 12; i + 16 <= bytes.size(); ++i)
        if (std::memcmp(&bytes[i], "fmt ", 4) == 0)
            return i + 12;
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const MemoryFile file;
    if (file.fd < 0)
        std::abort();
    file.write(data, size);
    playToTheEnd(file.name.c_str());

    std::vector<std::uint8_t> bytes(data, data + size);
    const std::size_t at = rateOffset(bytes);
    if (at == 0)
        return 0;
    std::uint32_t rate = 0;
    for (int i = 3; i >= 0; --i)
        rate = rate << 8 | bytes[at + static_cast<std::size_t>(i)];
    rate = rate == 48000 ? 44100 : 48000;
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(rate >> (8 * i));
    file.write(bytes.data(), bytes.size());
    playToTheEnd(file.name.c_str());
    return 0;
}
