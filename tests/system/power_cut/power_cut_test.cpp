// A power cut at a random moment while a session writes its log, users are
// added and deleted and a settings file is replaced: afterwards every file
// holds whole lines and whole versions, no NUL bytes, everything that was
// reported done, and the log lacks at most the line being written.
#include "core/conversation_log.h"
#include "core/ini_file.h"
#include "core/profile_store.h"
#include "core/user_settings.h"
#include "tests/system/power_cut/loop_file_system.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <random>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tarabus {
namespace {

using Clock = std::chrono::steady_clock;
using testing::LoopFileSystem;

constexpr int kRuns = 8;
constexpr int kLinesPerChange = 25; // log lines between two changes of the users

std::string readAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> crLfLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

void acknowledge(int fd, const std::string& what) {
    const std::string record = what + "\n";
    if (::write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size())) {
        ::_exit(1);
    }
}

std::string settingsPath(const std::string& root, const std::string& user) {
    return root + "profily/" + user + "/" + kSettingsFileName;
}

// What a session of the program does to the shared files, as fast as it
// can, reporting each step once it returned: "L n" a log line, "A k" user
// u<k> added with its settings, "d k" the deletion of user u<k> begun, "D k"
// it done, "V k" version k of
// Eva's settings saved. Ends when the file system fails under it.
[[noreturn]] void writeUntilCut(const std::string& root, int acks) {
    try {
        const ProfileStore store(root);
        store.ensureProfileFolder();
        store.addUser("Eva");
        writeNewUserSettingsFile(settingsPath(root, "Eva"));
        ConversationLog log;
        if (log.open(root + "profily/Eva/zapisy.txt") != 0) {
            ::_exit(1);
        }
        log.writeLine(" ");
        acknowledge(acks, "S");
        for (long n = 0;; ++n) {
            log.writeLine("C: veta " + std::to_string(n));
            acknowledge(acks, "L " + std::to_string(n));
            if (n % kLinesPerChange != 0) {
                continue;
            }
            const long k = n / kLinesPerChange;
            const std::string name = "u" + std::to_string(k);
            store.addUser(name);
            writeNewUserSettingsFile(settingsPath(root, name));
            acknowledge(acks, "A " + std::to_string(k));
            if (k % 3 == 2) {
                const std::string earlier = "u" + std::to_string(k - 1);
                acknowledge(acks, "d " + std::to_string(k - 1));
                store.removeUserFolder(earlier, [] {});
                store.removeName(earlier);
                acknowledge(acks, "D " + std::to_string(k - 1));
            }
            IniFile settings(settingsPath(root, "Eva"));
            settings.writeInteger("Nastaveni", "PocetSekundDoProbouzeni", static_cast<int>(k));
            settings.flush();
            acknowledge(acks, "V " + std::to_string(k));
        }
    } catch (...) {
        ::_exit(0);
    }
}

// What the parent was told before the cut.
struct Acknowledged {
    bool started = false;
    long lastLine = -1;
    std::set<long> added, deleting, deleted;
    long lastVersion = -1;

    void take(const std::string& record) {
        std::istringstream fields(record);
        char kind = 0;
        long number = 0;
        fields >> kind >> number;
        switch (kind) {
        case 'S':
            started = true;
            break;
        case 'L':
            lastLine = number;
            break;
        case 'A':
            added.insert(number);
            break;
        case 'd':
            deleting.insert(number);
            break;
        case 'D':
            deleted.insert(number);
            break;
        case 'V':
            lastVersion = number;
            break;
        default:
            break;
        }
    }
};

// Reads the acknowledgements until the cut's moment, `cutAfter` after the
// session started, or until the writer stops.
Acknowledged readUntil(int acks, Clock::duration cutAfter) {
    Acknowledged told;
    std::string pending;
    std::optional<Clock::time_point> cutAt;
    while (!cutAt || Clock::now() < *cutAt) {
        const auto left =
            cutAt ? std::chrono::duration_cast<std::chrono::milliseconds>(*cutAt - Clock::now())
                  : std::chrono::milliseconds{30000};
        pollfd ready{acks, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0) {
            break;
        }
        char buffer[4096];
        const ssize_t count = ::read(acks, buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        pending.append(buffer, static_cast<std::size_t>(count));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            told.take(pending.substr(0, end));
            pending.erase(0, end + 1);
            if (told.started && !cutAt) {
                cutAt = Clock::now() + cutAfter;
            }
        }
    }
    return told;
}

struct Figures {
    long linesAcknowledged = 0, linesSurvived = 0;
    long linesNotAcknowledged = 0; // written, yet cut before writeLine returned
    std::size_t namesChecked = 0, versionsBehind = 0;
};

// The log: whole lines only, the separator first, then the lines in order
// without a gap, every acknowledged line among them, and at most the one
// line that was being written beyond them.
void checkLog(const std::string& root, const Acknowledged& told, Figures& figures) {
    const std::string log = readAll(root + "profily/Eva/zapisy.txt");
    ASSERT_EQ(log.find('\0'), std::string::npos) << "NUL bytes in the log";
    ASSERT_TRUE(log.ends_with("\r\n")) << "a cut line ends the log";
    const auto lines = crLfLines(log);
    EXPECT_EQ(lines.front(), " ");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i], "C: veta " + std::to_string(i - 1)) << "line " << i;
    }
    const long lastOnDisk = static_cast<long>(lines.size()) - 2;
    EXPECT_GE(lastOnDisk, told.lastLine) << "an acknowledged line is lost";
    EXPECT_LE(lastOnDisk, told.lastLine + 1);
    figures.linesAcknowledged += told.lastLine + 1;
    figures.linesSurvived += lastOnDisk + 1;
    figures.linesNotAcknowledged += std::max(0L, lastOnDisk - told.lastLine);
}

// The list: whole names, each at most once, each added one there with its
// whole new-user settings unless its deletion was reported, no deleted one.
void checkUsers(const std::string& root, const Acknowledged& told, const std::string& newUserFile,
                Figures& figures) {
    const std::string list = readAll(root + "profily/profily.txt");
    ASSERT_EQ(list.find('\0'), std::string::npos) << "NUL bytes in the list";
    ASSERT_TRUE(list.ends_with("\r\n"));
    const auto names = crLfLines(list);
    const std::set<std::string> listed(names.begin(), names.end());
    EXPECT_EQ(listed.size(), names.size()) << "a name listed twice";
    EXPECT_EQ(names.front(), "Eva");
    for (long k : told.added) {
        const std::string name = "u" + std::to_string(k);
        if (!told.deleting.contains(k) || told.deleted.contains(k)) {
            EXPECT_EQ(listed.contains(name), !told.deleted.contains(k)) << name;
        }
    }
    for (const auto& name : names) {
        if (name == "Eva") {
            continue;
        }
        ASSERT_TRUE(name.size() > 1 && name[0] == 'u' &&
                    name.find_first_not_of("0123456789", 1) == std::string::npos)
            << "not a whole name: " << name;
        const long k = std::stol(name.substr(1));
        const std::string settings = readAll(settingsPath(root, name));
        // The name goes in before the settings file is written, and stays
        // until the deletion that removed the folder has rewritten the list.
        const bool inFlight = !told.added.contains(k) || told.deleting.contains(k);
        if (!(settings.empty() && inFlight)) {
            EXPECT_EQ(settings, newUserFile) << name;
        }
        ++figures.namesChecked;
    }
}

// Eva's settings: one whole version, never older than the last reported save.
void checkSettings(const std::string& root, const Acknowledged& told, Figures& figures) {
    const std::string text = readAll(settingsPath(root, "Eva"));
    ASSERT_EQ(text.find('\0'), std::string::npos);
    const IniFile settings(settingsPath(root, "Eva"));
    const long version = settings.readInteger("Nastaveni", "PocetSekundDoProbouzeni", -1);
    EXPECT_GE(version, told.lastVersion);
    EXPECT_EQ(crLfLines(text).size(), crLfLines(settings.content()).size());
    EXPECT_TRUE(text.ends_with("\r\n"));
    figures.versionsBehind += static_cast<std::size_t>(std::max(0L, version - told.lastVersion));
}

TEST(PowerCut, LeavesWholeFilesAndLosesNoAcknowledgedLine) {
    std::string whyNot;
    auto fileSystem = LoopFileSystem::make(whyNot);
    if (!fileSystem) {
        GTEST_SKIP() << "no power-cut test on this machine: " << whyNot;
    }
    std::string newUserFile;
    {
        char folder[] = "/tmp/tarabus-new-user-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        writeNewUserSettingsFile(std::string(folder) + "/tarabus.ini");
        newUserFile = readAll(std::string(folder) + "/tarabus.ini");
        std::filesystem::remove_all(folder);
    }
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> cutMilliseconds(200, 3000);
    Figures figures;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::string root = fileSystem->root() + "run" + std::to_string(run) + "/";
        ASSERT_EQ(::mkdir(root.c_str(), 0777), 0);
        ::sync(); // the run's folder is there before it starts
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        const pid_t writer = ::fork();
        if (writer == 0) {
            ::close(acks[0]);
            writeUntilCut(root, acks[1]);
        }
        ::close(acks[1]);
        const Acknowledged told =
            readUntil(acks[0], std::chrono::milliseconds(cutMilliseconds(random)));
        fileSystem->cutPower();
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        ::close(acks[0]);
        ASSERT_TRUE(told.started);
        ASSERT_TRUE(fileSystem->remount());
        checkLog(root, told, figures);
        checkUsers(root, told, newUserFile, figures);
        checkSettings(root, told, figures);
    }
    std::printf("power cuts: %d; log lines acknowledged %ld, on disk after the cuts %ld (%ld "
                "written but not yet acknowledged); listed names checked whole with their "
                "settings %zu; settings versions newer than the last reported %zu\n",
                kRuns, figures.linesAcknowledged, figures.linesSurvived,
                figures.linesNotAcknowledged, figures.namesChecked, figures.versionsBehind);
}

} // namespace
} // namespace tarabus
