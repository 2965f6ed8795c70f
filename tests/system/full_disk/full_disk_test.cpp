// Files written on a disk that runs full: every line is written whole or not
// at all, and a file that is replaced stays whole.
#include "core/conversation_log.h"
#include "core/error_log.h"
#include "core/file_error.h"
#include "core/in_out_error.h"
#include "core/ini_file.h"
#include "core/profile_store.h"
#include "tests/core/temp_folder.h"
#include "tests/system/full_disk/full_disk.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace tarabus {
namespace {

using testing::FullDisk;
using testing::readFile;

// Longer than what is left of a file's last block on a full disk, so that
// the write fails part of the way.
const std::string kLongText(10'000, 'x');

// Each test gets a disk of its own, whose destructor restores the limit or unmounts even when an
// assertion ends the test early.
class FullDiskTest : public ::testing::Test {
protected:
    FullDiskTest() {
        std::filesystem::create_directories(m_disk.folder() + "/profily/Petr");
        // Notes in the test results which of the two kinds of full disk the run really used.
        RecordProperty("file_system", m_disk.isRealFileSystem() ? "tmpfs" : "RLIMIT_FSIZE");
    }

    std::string path(const std::string& name) const { return m_disk.folder() + "/" + name; }

    // The system reports a full tmpfs as ENOSPC and the size limit as EFBIG; both have to arrive
    // here as kDiskFull. An exception of another type is not caught, so it fails the test.
    void expectDiskFull(const std::function<void()>& write) {
        try {
            write();
            ADD_FAILURE() << "the write did not fail";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.errorCode(), kDiskFull);
        }
    }

    FullDisk m_disk;
};

TEST_F(FullDiskTest, AConversationLineThatDoesNotFitLeavesNoPartBehind) {
    const std::string logPath = path("profily/Petr/zapisy.txt");
    ConversationLog log;
    ASSERT_EQ(log.open(logPath), 0);
    log.writeLine(" ");
    log.writeLine("C: Ahoj");
    // The log's own path is passed because the size limit is counted from that file's present
    // length.
    m_disk.fill(logPath);
    expectDiskFull([&] { log.writeLine("P: " + kLongText); });
    // The start of the long line may have reached the file before the failure, so writeLine has to
    // take it back.
    EXPECT_EQ(readFile(logPath), " \r\nC: Ahoj\r\n");
    m_disk.makeRoom();
    // The same open log goes on after the failure. Its next line must follow "C: Ahoj" directly,
    // with no gap where the lost part had been.
    log.writeLine("C: Jak se máš");
    log.close();
    EXPECT_EQ(readFile(logPath), " \r\nC: Ahoj\r\nC: Jak se máš\r\n");
}

TEST_F(FullDiskTest, AnErrorRecordThatDoesNotFitIsLostWhole) {
    const std::string logPath = path("ErrorLog.txt");
    ASSERT_TRUE(error_log::append(logPath, "first\r\n"));
    m_disk.fill(logPath);
    // Here the failure comes back as false, not as an exception.
    EXPECT_FALSE(error_log::append(logPath, error_log::record("now", "EInOutError", kLongText)));
    EXPECT_EQ(readFile(logPath), "first\r\n");
    m_disk.makeRoom();
    ASSERT_TRUE(error_log::append(logPath, "second\r\n"));
    EXPECT_EQ(readFile(logPath), "first\r\nsecond\r\n");
}

TEST_F(FullDiskTest, AUserNameThatDoesNotFitLeavesTheListAsItWas) {
    const ProfileStore store(m_disk.folder() + "/");
    store.appendName("Petr");
    m_disk.fill(store.listFile());
    // The name alone needs 10,000 bytes, more than fill() leaves free in either mode.
    expectDiskFull([&] { store.appendName(kLongText); });
    EXPECT_EQ(readFile(store.listFile()), "Petr\r\n");
    m_disk.makeRoom();
    store.appendName("Eva");
    EXPECT_EQ(store.readList(), (std::vector<std::string>{"Petr", "Eva"}));
}

// The list gets shorter, so it can still be written where it stands.
TEST_F(FullDiskTest, DeletingAUserOnAFullDiskStillRewritesTheList) {
    const ProfileStore store(m_disk.folder() + "/");
    store.rewriteList({"Petr", "Eva", kLongText});
    // The list is now 10,013 bytes long and the new one needs only 11, which fit into the space
    // the file already holds.
    m_disk.fill(store.listFile());
    store.rewriteList({"Petr", "Eva"});
    EXPECT_EQ(readFile(store.listFile()), "Petr\r\nEva\r\n");
}

TEST_F(FullDiskTest, SettingsThatDoNotFitLeaveTheOldFileWhole) {
    const std::string iniPath = path("profily/Petr/tarabus.ini");
    IniFile before(iniPath);
    before.writeString("Nastaveni", "PrehratSoubor", "/hudba/a.mp3");
    before.flush();
    const std::string old = readFile(iniPath);
    m_disk.fill(iniPath);
    // A second object makes the change, so the old settings have to come from the file on the full
    // disk.
    IniFile file(iniPath);
    file.writeString("Nastaveni", "PrehratSoubor", kLongText);
    expectDiskFull([&] { file.flush(); });
    EXPECT_EQ(readFile(iniPath), old);
    m_disk.makeRoom();
    // No value is set again: the failed flush must have kept the change in memory for this second
    // try.
    file.flush();
    // Read through a fresh object, so the value comes from the disk and not from memory.
    EXPECT_EQ(IniFile(iniPath).readString("Nastaveni", "PrehratSoubor", ""), kLongText);
}

} // namespace
} // namespace tarabus
