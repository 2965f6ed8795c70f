/*
 * Feeds the dictionary tool missing paths, folders, an oversized file, random bytes and text its
 * code page lacks, and checks the returned status and the Czech messages. The helper run() calls
 * runTool inside the test process and collects both output streams, so no program is started and a
 * crash in the tool would end the tests. Files are made in a temporary folder that belongs to the
 * running test.
 */
#include "slovnik_tool/commands.h"
#include "tests/core/temp_folder.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

// Whatever the tool is given, it answers in Czech and with a status, and
// never crashes or hangs.
namespace tarabus::slovnik {
namespace {

using ::testing::HasSubstr;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun run(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runTool(arguments, out, err);
    return {status, out.str(), err.str()};
}

class BadInput : public ::testing::Test {
protected:
    testing::TempFolder m_folder;
};

TEST_F(BadInput, AMissingFileOrAFolderIsNamedForEveryCommand) {
    const std::string missing = m_folder.file("neni.txt");
    for (const char* command : {"check", "explain"}) {
        std::vector<std::string> arguments{command, missing};
        // explain takes a sentence after the file, so it gets one; the path stays at index 1 for
        // both commands and is swapped for a folder below.
        if (std::string(command) == "explain") {
            arguments.push_back("ahoj");
        }
        ToolRun result = run(arguments);
        EXPECT_EQ(result.status, kErrors);
        EXPECT_THAT(result.err, HasSubstr("neexistuje"));
        arguments[1] = m_folder.path();
        result = run(arguments);
        EXPECT_EQ(result.status, kErrors);
        EXPECT_THAT(result.err, HasSubstr("je složka"));
    }
    const std::string dictionary = m_folder.write("s.txt", "#ahoj\r\nA\r\nB\r\nC\r\n");
    for (const auto& arguments :
         {std::vector<std::string>{"test", missing, dictionary},
          std::vector<std::string>{"test", m_folder.path(), dictionary},
          std::vector<std::string>{"check", dictionary, "--corpus", missing}}) {
        const ToolRun result = run(arguments);
        EXPECT_EQ(result.status, kErrors) << arguments[1];
        // The loop mixes missing paths with a folder, so either reason will do, provided it names
        // the path.
        EXPECT_THAT(result.err, ::testing::AnyOf(HasSubstr(missing + " neexistuje"),
                                                 HasSubstr(m_folder.path() + " je složka")));
    }
    // The dictionary file is passed as the table here, and the error must be about the missing
    // second path.
    EXPECT_THAT(run({"test", dictionary, missing}).err, HasSubstr(missing + " neexistuje"));
    EXPECT_THAT(run({"unanswered", missing}).err, HasSubstr("neexistuje"));
    const std::string file = m_folder.write("slovnik.txt", "#ahoj\r\nA\r\nB\r\nC\r\n");
    const ToolRun notAFolder = run({"unanswered", file});
    EXPECT_EQ(notAFolder.status, kErrors);
    EXPECT_THAT(notAFolder.err, HasSubstr("není složka"));
}

TEST_F(BadInput, AFileTooBigIsRefusedWithoutReadingIt) {
    const std::string path = m_folder.file("velky.txt");
    // resize_file extends the one-byte file without writing out its whole length. The message
    // counts in units of 1024 * 1024 bytes, so 209715200 bytes are 200 MB.
    std::filesystem::resize_file(m_folder.write("velky.txt", "#"), 200u * 1024 * 1024);
    const ToolRun result = run({"check", path});
    EXPECT_EQ(result.status, kErrors);
    EXPECT_THAT(result.err, HasSubstr("příliš velký (200 MB)"));
    EXPECT_THAT(run({"explain", path, "ahoj"}).err, HasSubstr("příliš velký"));
}

TEST_F(BadInput, BinaryGarbageGetsBoundedDiagnostics) {
    // The fixed seed gives the same megabyte on each run, so a failure can be repeated.
    std::mt19937 random(5);
    std::string garbage(1 << 20, '\0');
    for (char& byte : garbage) {
        byte = static_cast<char>(random());
        byte = byte == '\x1A' ? '#' : byte; // a Ctrl+Z would end the reading early
    }
    const std::string path = m_folder.write("smeti.txt", garbage);
    const ToolRun test = run({"test", path, path});
    EXPECT_EQ(test.status, kErrors);
    EXPECT_THAT(test.out, HasSubstr("se nevypisuje"));
    const ToolRun check = run({"check", path});
    EXPECT_EQ(check.status, kErrors);
    EXPECT_THAT(check.out, HasSubstr("chyba:"));
    EXPECT_THAT(check.out, HasSubstr("se nevypisuje"));
    EXPECT_EQ(run({"explain", path, "ahoj"}).status, kClean);
    std::filesystem::create_directory(m_folder.file("profily"));
    // create_directory makes one level at a time, so the parent comes first.
    std::filesystem::create_directory(m_folder.file("profily/Smeti"));
    m_folder.write("profily/Smeti/zapisy.txt", garbage);
    EXPECT_EQ(run({"unanswered", m_folder.file("profily")}).status, kClean);
}

TEST_F(BadInput, TestWithoutADictionaryReadsTheOneBesideTheTool) {
    const std::string table = m_folder.write("t.txt", "kategorie: a\n");
    // The tool runs inside this process, so the folder beside it is that of the test program. The
    // assertion below guards the setup: a slovnik.txt lying there would be found, and the message
    // would not come.
    const std::string beside =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "slovnik.txt").string();
    ASSERT_FALSE(std::filesystem::exists(beside));
    EXPECT_THAT(run({"test", table}).err, HasSubstr("Soubor " + beside + " neexistuje."));
}

TEST_F(BadInput, ASentenceOutsideTheCodePageIsRefused) {
    const std::string path = m_folder.write("slovnik.txt", "#ahoj\r\nA\r\nB\r\nC\r\n");
    // The three bytes are U+263A in UTF-8, a character that code page 1250 lacks.
    const ToolRun result = run({"explain", path, "ahoj \xE2\x98\xBA"});
    EXPECT_EQ(result.status, kErrors);
    EXPECT_THAT(result.err, HasSubstr("CP1250"));
}

} // namespace
} // namespace tarabus::slovnik
