#include "platform/lazy_sounds.h"

#include "platform/sound_module.h"

#include <utility>

namespace tarabus::platform {

LazySounds::LazySounds(std::string modulePath) : m_modulePath(std::move(modulePath)) {}

LazySounds::~LazySounds() = default;

void LazySounds::play(const QString& wavPath) {
    if (Sounds* module = sounds()) {
        module->play(wavPath);
    }
}

void LazySounds::playAndWait(const QString& wavPath) {
    if (Sounds* module = sounds()) {
        module->playAndWait(wavPath);
    }
}

// The module stays loaded for the rest of the process once loaded: the sound
// system keeps threads and registrations of its own that outlive the sounds.
Sounds* LazySounds::sounds() {
    if (!m_tried) {
        m_tried = true;
        DynamicLibrary module(m_modulePath, std::string());
        if (const auto create =
                module.function<sound_module::CreateSounds>(sound_module::createSoundsName)) {
            m_sounds.reset(create());
            module.release();
        }
    }
    return m_sounds.get();
}

} // namespace tarabus::platform
