// A library that exports "Stop" although it is no decoder; a decoder fake
// without a Stop of its own depends on it.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::uint8_t Stop() {
    return 1;
}
