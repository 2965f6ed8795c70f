// Arbitrary bytes as a sound file in zvuky/. The check never reads past the
// bytes it is given, and bytes added after a complete file keep it complete:
// its samples still lie wholly inside.
#include "platform/wave_file_check.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    if (tarabus::platform::isCompleteWave(file) &&
        !tarabus::platform::isCompleteWave(file + std::string(3, '\x7f'))) {
        std::abort();
    }
    return 0;
}
