#include "platform/sound/soundmodule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <thread>

namespace platform {
namespace {

class NoOutput final : public core::SoundBackend {
public:
    core::SoundStart start(const char*, core::SoundListener&, bool) override { return {}; }
    void abandon() override {}
    void release() override {}
};

QString programDir() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

core::SoundBackend* loadModule() {
    QLibrary module(programDir() + QStringLiteral("/qirazo-sound"));
    using Entry = core::SoundBackend* (*)();
    if (auto entry = reinterpret_cast<Entry>(module.resolve("qirazo_sound_backend")))
        return entry(); // the module stays loaded for the rest of the run
    return nullptr;
}

} // namespace

core::SoundBackend& defaultSoundBackend() {
    // Thread-safe: a first sound that comes while the module is being loaded
    // in the background waits for that load instead of starting its own.
    static core::SoundBackend* backend = [] {
        core::SoundBackend* loaded = loadModule();
        static NoOutput none;
        return loaded ? loaded : &none;
    }();
    return *backend;
}

void prepareSoundInBackground() {
    std::thread([] { defaultSoundBackend().prepare(); }).detach();
}

} // namespace platform
