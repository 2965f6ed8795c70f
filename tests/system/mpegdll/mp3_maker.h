#pragma once

#include <string>
#include <vector>

namespace mpegdll::testing {

// A sine tone for sox to make and lame to encode.
struct ToneSpec {
    int rate = 44100;
    int channels = 2;
    double seconds = 1.5;
    std::vector<std::string> lameOptions; // besides --quiet
};

// Makes MP3 fixtures with the command-line tools sox and lame, and decodes
// them to a reference WAV file with mpg123, each found on PATH.
class Mp3Maker {
public:
    // Why the tools cannot be used, naming those missing on PATH; empty when
    // all are there.
    static std::string missingToolsMessage();

    // Makes the MP3 file `mp3Path` of `tone`, with `workFolder` for the
    // intermediate WAV file; false when a tool fails.
    static bool makeTone(const ToneSpec& tone, const std::string& workFolder,
                         const std::string& mp3Path);

    // mpg123's own decoding of `mp3Path` into the WAV file `wavePath`.
    static bool decodeReference(const std::string& mp3Path, const std::string& wavePath);
};

// Runs `arguments` (the program, found on PATH, and its arguments) without a
// shell and waits for it; true when it exits with 0.
bool runProgram(const std::vector<std::string>& arguments);

} // namespace mpegdll::testing
