// Arbitrary jokes-file bytes under a generator seeded from the input. The
// reader never crashes or reads out of bounds, and what it hands the window
// keeps the memo's line structure: no joke line holds a line break or the
// reserved "#", and nothing but a found joke has lines.
#include "core/jokes_reader.h"
#include "scratch_folder.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

const std::string& jokesPath() {
    static const std::string path = tarabus::fuzzing::scratchFolder() + "/vtipy.txt";
    return path;
}

bool isWellFormed(const tarabus::Joke& joke) {
    if (joke.errorCode != 0 || (!joke.found && !joke.lines.empty())) {
        return false;
    }
    for (const std::string& line : joke.lines) {
        if (line.find_first_of("\r\n#") != std::string::npos) {
            return false;
        }
    }
    return true;
}

} // namespace

// Input: four bytes of seed, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t seed = 0;
    const std::size_t seedSize = size < sizeof seed ? size : sizeof seed;
    if (seedSize > 0) {
        std::memcpy(&seed, data, seedSize);
    }
    const std::string_view file(reinterpret_cast<const char*>(data) + seedSize, size - seedSize);
    tarabus::fuzzing::writeFile(jokesPath(), file);
    tarabus::RandomGenerator random(seed);
    tarabus::JokesReader reader(jokesPath(), random);
    if (!isWellFormed(reader.read())) {
        std::abort();
    }
    return 0;
}
