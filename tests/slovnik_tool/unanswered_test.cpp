/*
 * Builds conversation logs with known stock replies and checks which typed sentences are reported
 * as answered by one, how often and in what order. The first test hands a single log stream to
 * UnansweredSentences and looks at its results directly. The others lay out user folders in a
 * temporary profile folder, run the whole command through runTool and compare its status, output
 * and error text.
 */
#include "core/cp1250.h"
#include "core/log_lines.h"
#include "core/stock_replies.h"
#include "slovnik_tool/commands.h"
#include "slovnik_tool/unanswered_sentences.h"
#include "tests/core/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace tarabus::slovnik {
namespace {

using testing::cp;

// Every line, the last one included, ends in CR LF.
std::string logOf(const std::vector<std::string>& utf8Lines) {
    std::string log;
    for (const std::string& line : utf8Lines) {
        log += cp(line) + "\r\n";
    }
    return log;
}

// The reply goes back to UTF-8 because logOf encodes all its lines; without this step it would be
// converted twice.
std::string stock(int number, const char* gender) {
    return cp1250::toUtf8(log_lines::computerLine(stockReply(number, gender)));
}

TEST(UnansweredSentences, CountsTheSentencesThatGotAStockReplyInEitherGender) {
    std::istringstream log(logOf({
        " ",
        "* Program Tarabus spuštěn dne 1. ledna 2026 v 10:00:00.",
        "C: Jezdím na kole",
        stock(3, "muz"),
        "C: Ahoj",
        "P: Ahoj! Rád tě vidím.",
        "C: jezdim na kole",
        stock(3, "zena"),
        "P: Nespi !!!",
        stock(1, "muz"), // a wake-up line is no sentence
        "C: Věříš v Boha?",
        stock(8, "muz"),
        "C: JEZDÍM NA KOLE",
        stock(0, "zena"),
        "C: Jak se máš?", // the session ended before the reply
        "Doba rozhovoru: 00:01:00   Napsaných vět: 5",
    }));
    // Three spellings that differ in case or accents make one entry of 3, shown as first typed.
    // "Ahoj" got a real answer and the last sentence got none, so neither counts.
    UnansweredSentences sentences;
    sentences.readLog(log);
    const auto found = sentences.mostFrequentFirst();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(cp1250::toUtf8(found[0].typed), "Jezdím na kole");
    EXPECT_EQ(found[0].count, 3u);
    EXPECT_EQ(cp1250::toUtf8(found[1].typed), "Věříš v Boha?");
    EXPECT_EQ(found[1].count, 1u);
    // The sum of the counts, 3 + 1, not the number of different sentences.
    EXPECT_EQ(sentences.total(), 4u);
}

TEST(UnansweredCommand, ReadsEveryUsersLogAndSortsMostFrequentFirst) {
    const testing::TempFolder profiles;
    std::filesystem::create_directory(profiles.file("Jana"));
    std::filesystem::create_directory(profiles.file("Petr"));
    std::filesystem::create_directory(profiles.file("Novy")); // no log yet
    profiles.write("profily.txt", "Jana\r\nPetr\r\nNovy\r\n");
    profiles.write("Jana/zapisy.txt",
                   logOf({"C: Nevěřím ti", stock(2, "zena"), "C: Kolo", stock(4, "zena")}));
    profiles.write("Petr/zapisy.txt", logOf({"C: kolo", stock(5, "muz"), "C: Kolo!",
                                             stock(6, "muz"), "C: Kolo", stock(7, "muz")}));
    std::ostringstream out;
    std::ostringstream err;
    const int status = runTool({"unanswered", profiles.path()}, out, err);
    EXPECT_EQ(status, kClean) << err.str();
    // "Kolo" adds up over both users, 1 + 2, with case ignored, while "Kolo!" stays apart because
    // of its punctuation. The user without a log is not among the 2.
    EXPECT_EQ(out.str(), "Věty s náhradní odpovědí: 5 (3 různých) v zápisech 2 uživatelů\n"
                         "3× Kolo\n"
                         "1× Kolo!\n"
                         "1× Nevěřím ti\n");
}

// In a shared installation another user may plant a link among the profiles:
// what it leads to is never read.
TEST(UnansweredCommand, SkipsALogOrAUsersFolderThatIsALink) {
    const testing::TempFolder profiles;
    const testing::TempFolder elsewhere;
    elsewhere.write("private.txt", logOf({"C: Tajné", stock(2, "muz")}));
    // No profily.txt is written in this test, yet both users must turn up in the messages.
    std::filesystem::create_directory(profiles.file("Jana"));
    std::filesystem::create_symlink(elsewhere.file("private.txt"),
                                    profiles.file("Jana/zapisy.txt"));
    std::filesystem::create_symlink(elsewhere.path(), profiles.file("Petr"));
    // Behind the linked folder lies a regular file with the right name, so only the link in the
    // folder's place can be the reason to skip it.
    std::filesystem::copy_file(elsewhere.file("private.txt"), elsewhere.file("zapisy.txt"));
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runTool({"unanswered", profiles.path()}, out, err), kClean);
    EXPECT_EQ(out.str(), "Věty s náhradní odpovědí: 0 (0 různých) v zápisech 0 uživatelů\n");
    EXPECT_NE(err.str().find("Jana/zapisy.txt"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("Petr/zapisy.txt"), std::string::npos) << err.str();
}

} // namespace
} // namespace tarabus::slovnik
