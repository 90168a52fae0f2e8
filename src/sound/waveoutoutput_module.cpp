#include "sound/output.h"
#include "sound/waveoutoutput.h"

namespace sound {

core::SoundBackend& platformOutput() {
    // Never destroyed: a library's statics are destroyed when the process
    // detaches it at exit, after the system has ended every thread but the
    // exiting one (the output's and winmm's own among them), and under the
    // loader lock, where waveOut may not be called. The system closes the
    // device with the process; a program that wants the end of its last
    // sound heard calls release() before it exits, which waits for that end.
    static auto* output = new WaveOutOutput;
    return *output;
}

} // namespace sound
