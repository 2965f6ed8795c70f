#include "fixture_files.h"

#include "mp3_maker.h"
#include "temp_folder.h"

#include <fstream>
#include <stdexcept>

namespace mpegdll::testing {

namespace {

constexpr int kLongToneCopies = 1000; // of 1.5 s each

// MPEG frames joined end to end are one longer stream. The pieces carry no
// length tag (-t), which would make the decoder stop after the first piece.
std::string makeLongTone(const tarabus::testing::TempFolder& folder) {
    const std::string piece = folder.file("piece.mp3");
    if (!Mp3Maker::makeTone({44100, 2, 1.5, {"-t", "-b", "32"}}, folder.path(), piece)) {
        throw std::runtime_error("sox or lame failed to make " + piece);
    }
    const std::string pieceBytes = tarabus::testing::readFile(piece);
    const std::string longTone = folder.file("long.mp3");
    std::ofstream out(longTone, std::ios::binary);
    for (int copy = 0; copy < kLongToneCopies; ++copy) {
        out << pieceBytes;
    }
    return longTone;
}

FixtureFiles makeFiles(const tarabus::testing::TempFolder& folder) {
    FixtureFiles files{folder.file("tone.mp3"), folder.file("tone-reference.wav"), {}};
    if (!Mp3Maker::makeTone({}, folder.path(), files.tone) ||
        !Mp3Maker::decodeReference(files.tone, files.toneReference)) {
        throw std::runtime_error("sox, lame or mpg123 failed to make " + files.tone);
    }
    files.longTone = makeLongTone(folder);
    return files;
}

} // namespace

const FixtureFiles& FixtureFiles::shared() {
    static const tarabus::testing::TempFolder folder;
    static const FixtureFiles files = makeFiles(folder);
    return files;
}

} // namespace mpegdll::testing
