/*
 * Makes and decodes MP3 files by running command-line tools as child processes, one at a time. A
 * tone goes from sox through an intermediate WAV file to lame; decoding is a single mpg123 run.
 * Both paths end in runProgram, whose bool does not tell a missing tool from a failing one, so the
 * PATH check names the missing ones beforehand.
 */
#include "mp3_maker.h"

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace mpegdll::testing {

namespace {

bool isOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path == nullptr ? "" : path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        // An empty PATH entry would leave a bare relative name, looked up in the current folder,
        // so it does not count.
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string Mp3Maker::missingToolsMessage() {
    std::string missing;
    for (const char* tool : {"sox", "lame", "mpg123"}) {
        if (!isOnPath(tool)) {
            missing += std::string(" ") + tool;
        }
    }
    if (missing.empty()) {
        return missing;
    }
    return "the MP3 fixtures need sox, lame and mpg123 on PATH; missing:" + missing;
}

bool Mp3Maker::makeTone(const ToneSpec& tone, const std::string& workFolder,
                        const std::string& mp3Path) {
    const std::string wavePath = workFolder + "/tone-source.wav";
    std::vector<std::string> lame{"lame", "--quiet"};
    lame.insert(lame.end(), tone.lameOptions.begin(), tone.lameOptions.end());
    lame.insert(lame.end(), {wavePath, mp3Path});
    // lame reads what sox writes, so && starts it only once sox has exited with 0.
    return runProgram({"sox", "-n", "-b", "16", "-r", std::to_string(tone.rate), "-c",
                       std::to_string(tone.channels), wavePath, "synth",
                       std::to_string(tone.seconds), "sine", "440"}) &&
           runProgram(lame);
}

bool Mp3Maker::decodeReference(const std::string& mp3Path, const std::string& wavePath) {
    return runProgram({"mpg123", "-q", "-w", wavePath, mp3Path});
}

bool runProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // posix_spawnp finds the end of the list by this null; the pointers before it borrow from
    // `arguments`.
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace mpegdll::testing
