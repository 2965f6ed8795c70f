/*
 * Writes small dictionaries to a temporary folder, asks a ReplyEngine one sentence at a time and
 * checks whether the reply comes from the dictionary or from the stock replies. A dictionary entry
 * is a '#' line of alternatives separated by '&', followed by its answers, numbered 0 to 2. The
 * tests cover the marks in patterns, word matching, the memory of past answers, badly formed
 * files, UTF-8 files and files that cannot be opened. What one reply leaves for the next is kept
 * in the ConversationState, which the fixture holds for the whole test.
 */
#include "core/file_error.h"
#include "core/letter_folding.h"
#include "core/reply_engine.h"
#include "core/stock_replies.h"
#include "core/text_encoding.h"
#include "tests/core/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarabus {
namespace {

using testing::cp;
using testing::TempFolder;
using testing::typedSentence;

// The bytes of a literal that holds NUL bytes, all of them.
template <std::size_t N> std::string withNul(const char (&text)[N]) {
    // N counts the closing NUL of the literal, so N - 1 keeps the inner ones and drops that one.
    return std::string(text, N - 1);
}

// The second value is the setting that lets a pattern and a sentence match although just one of
// them has a question mark; it is off here.
const ReplySettings kMan{"muz", false};
const ReplySettings kWoman{"zena", false};

class ReplyEngineTest : public ::testing::Test {
protected:
    // Writes the dictionary (UTF-8 lines, each ended with CR LF) into the folder.
    void dictionary(std::initializer_list<std::string_view> lines) {
        // cp turns each line into code page 1250. The UTF-8 tests go through rawDictionary
        // instead, which writes the bytes unchanged.
        std::string bytes;
        for (const auto line : lines) {
            bytes += cp(line) + "\r\n";
        }
        rawDictionary(bytes);
    }
    void rawDictionary(std::string_view bytes) { m_folder.write("slovnik.txt", bytes); }

    Reply ask(std::string_view utf8Sentence, const ReplySettings& settings = kMan) {
        // The engine is new for each question, so repeats are avoided through state alone, and the
        // draws go on in m_random.
        ReplyEngine engine(m_folder.file("slovnik.txt"), m_random);
        return engine.reply(typedSentence(utf8Sentence), settings, state);
    }
    std::string answer(std::string_view utf8Sentence, const ReplySettings& settings = kMan) {
        const Reply reply = ask(utf8Sentence, settings);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a string.
        EXPECT_EQ(reply.errorCode, 0);
        return reply.text;
    }
    // A stock reply means that no entry gave an answer. The settings have to be those used for the
    // question, since stock reply 3 differs by gender.
    bool isStock(const std::string& text, const ReplySettings& settings = kMan) {
        for (int i = 0; i < kStockReplyCount; ++i) {
            if (stockReply(i, settings.PohlaviUzivatele) == text) {
                return true;
            }
        }
        return false;
    }

    TempFolder m_folder;
    // A fixed seed makes the draws the same in each run.
    RandomGenerator m_random{4242};
    ConversationState state;
};

// The two-entry dictionary of the format's description.
class ExampleDictionary : public ReplyEngineTest {
protected:
    void SetUp() override {
        dictionary({"#ahoj&cau&nazdar", "Ahoj, rád tě vidím.", "Nazdar!", "Čau, jak se máš?",
                    "#jak mas?&jak se mate?", "Mám se dobře, díky.", "Ujde to.", "Nic moc, a ty?"});
    }
    // Which of the three answers comes is drawn, so the tests ask whether the reply is in the set.
    const std::set<std::string> greetings{cp("Ahoj, rád tě vidím."), cp("Nazdar!"),
                                          cp("Čau, jak se máš?")};
    const std::set<std::string> howAreYou{cp("Mám se dobře, díky."), cp("Ujde to."),
                                          cp("Nic moc, a ty?")};
};

TEST_F(ExampleDictionary, AGreetingMatchesThroughItsAlternative) {
    // Capitals, accents and the exclamation mark fall away: "Čau!" is compared as "cau", the
    // second alternative.
    EXPECT_TRUE(greetings.count(answer("Čau!")));
}

TEST_F(ExampleDictionary, AQuestionSkipsAnEntryWithoutQuestionMark) {
    // "nazdar" fits the first entry, but that pattern has no question mark, so the search goes on
    // to "jak mas?".
    EXPECT_TRUE(howAreYou.count(answer("Nazdar, jak se máš?")));
}

TEST_F(ExampleDictionary, WithoutQuestionMarkOnlyTheSettingMatchesAQuestionPattern) {
    EXPECT_TRUE(isStock(answer("Jak se máš")));
    EXPECT_TRUE(howAreYou.count(answer("Jak se máš", ReplySettings{"muz", true})));
}

TEST_F(ExampleDictionary, AQuestionMarkAfterAGreeting) {
    // The reverse case: here the sentence has the question mark and the pattern has none.
    EXPECT_TRUE(isStock(answer("ahoj?")));
    EXPECT_TRUE(greetings.count(answer("ahoj?", ReplySettings{"muz", true})));
}

TEST_F(ExampleDictionary, TheAnswerIsTheLineOfTheChosenNumber) {
    const std::string lines[] = {cp("Ahoj, rád tě vidím."), cp("Nazdar!"), cp("Čau, jak se máš?")};
    for (int i = 0; i < 30; ++i) {
        const std::string text = answer("ahoj");
        // LastAnswer counts from 0 at the first line after the pattern.
        EXPECT_EQ(text, lines[state.LastAnswer]);
    }
}

TEST_F(ReplyEngineTest, AMaleOnlyAlternativeIsSkippedForWomen) {
    // The '_' marks "ahoj" for men and reaches no further than the '&'; "cau" is open to both.
    dictionary({"#_ahoj&cau", "A0", "A1", "A2"});
    EXPECT_FALSE(isStock(answer("ahoj", kMan)));
    EXPECT_TRUE(isStock(answer("ahoj", kWoman), kWoman));
    EXPECT_FALSE(isStock(answer("cau", kWoman), kWoman));
    // A setting that is neither value passes every alternative.
    EXPECT_FALSE(isStock(answer("ahoj", ReplySettings{"Muz", false})));
}

TEST_F(ReplyEngineTest, AFemaleOnlyAlternativeIsSkippedForMen) {
    // The '-' marks a pattern for women, and a mark may also stand after the words. The sentences
    // hold both words, so gender alone decides between the entries.
    dictionary({"#jsem unavena-", "F0", "F1", "F2", "#jsem unaveny_", "M0", "M1", "M2"});
    EXPECT_EQ(answer("jsem unavena a unaveny", kWoman).front(), 'F');
    EXPECT_EQ(answer("jsem unavena a unaveny", kMan).front(), 'M');
}

TEST_F(ReplyEngineTest, TheLaterGenderMarkCounts) {
    // '_' comes first and '-' after it, so the alternative is for women.
    dictionary({"#_x-", "F0", "F1", "F2"});
    EXPECT_TRUE(isStock(answer("x", kMan)));
    EXPECT_FALSE(isStock(answer("x", kWoman), kWoman));
}

TEST_F(ReplyEngineTest, MarksDoNotCarryOverToTheNextAlternative) {
    // If the '_' or the '?' still held after the '&', a woman's "ahoj" without a question mark
    // would find nothing.
    dictionary({"#_?nic&ahoj", "A0", "A1", "A2"});
    EXPECT_FALSE(isStock(answer("ahoj", kWoman), kWoman));
}

struct MatchCase {
    const char* pattern;
    const char* sentence;
    bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* out) {
    *out << '"' << c.pattern << "\" / \"" << c.sentence << '"';
}

class PatternMatching : public ReplyEngineTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(PatternMatching, ComparesWordsInAnyOrder) {
    // With a single entry in the dictionary, a reply that is not a stock reply means that the
    // pattern matched.
    dictionary({std::string("#") + GetParam().pattern, "R0", "R1", "R2"});
    EXPECT_EQ(!isStock(answer(GetParam().sentence)), GetParam().matches)
        << GetParam().pattern << " / " << GetParam().sentence;
}

// Each pattern word is looked up on its own, so order does not matter and "ahoj ahoj" is satisfied
// by one "ahoj". Digits drop out of patterns and sentences alike: "win98" is compared as "win",
// while "9" and "123" each leave one empty word. A leading space makes an empty first word, which
// the sentence has to have too.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternMatching,
    ::testing::Values(MatchCase{"mas jak", "jak se mas", true},
                      MatchCase{"jak se mas vole", "jak se mas", false},
                      MatchCase{"a b c d e", "e d c b a x", true},
                      MatchCase{"a b c d e f", "a b c d e f", false}, // six words never match
                      MatchCase{"win98", "mam win", true}, MatchCase{"ahoj", "ahojky", false},
                      MatchCase{"Ahoj", "ahoj", false}, // a capital in a pattern never matches
                      MatchCase{"cau", "Čau", true}, MatchCase{"ahoj ahoj", "ahoj", true},
                      MatchCase{" x", " x", true}, // the empty first word
                      MatchCase{" x", "x", false},
                      MatchCase{"9", "123", true}, // one empty word, a sentence without letters
                      MatchCase{"9", "ahoj", false}));

TEST_F(ReplyEngineTest, ASentenceWithoutLettersIsOneEmptyWord) {
    dictionary({"#ahoj", "A0", "A1", "A2"});
    EXPECT_TRUE(isStock(answer("123")));
    EXPECT_EQ(state.InputWords, std::vector<std::string>{""});
    // This is the index of the last word, not a count: one word gives 0.
    EXPECT_EQ(state.LastInputWord, 0);
}

TEST_F(ReplyEngineTest, AllWordsOfALongSentenceTakePartInMatching) {
    dictionary({"#posledni", "A0", "A1", "A2"});
    std::string sentence;
    for (int i = 0; i < 150; ++i) {
        sentence += "slovo ";
    }
    EXPECT_FALSE(isStock(answer(sentence + "posledni")));
    // 150 times "slovo" fill the indexes 0 to 149, so "posledni" has index 150.
    EXPECT_EQ(state.LastInputWord, 150);
}

TEST_F(ReplyEngineTest, TheFirstMatchingEntryWins) {
    dictionary({"#jak se mas", "S0", "S1", "S2", "#jak", "G0", "G1", "G2"});
    // This sentence fits both entries and the order in the file decides. With "jak" placed first,
    // the longer pattern would not be reached.
    EXPECT_EQ(answer("jak se mas").front(), 'S');
    EXPECT_EQ(answer("jak to jde").front(), 'G');
}

TEST_F(ReplyEngineTest, AnAmpersandAtTheLineEndTakesTheFirstAnswerAsAlternative) {
    dictionary({"#nic&", "prvni", "R1", "R2"});
    // "prvni" is now a pattern: the answers are counted from its line on.
    state.LastAnswer = 1; // the draw then avoids 1
    const std::string text = answer("prvni");
    // "prvni" itself must not come back: its line was used up as a pattern.
    EXPECT_TRUE(text == "R1" || text == "R2" || text.empty()) << text;
}

TEST_F(ReplyEngineTest, ALoneMarkerTakesTheNextLineAsPattern) {
    dictionary({"#", "ahoj", "B0", "B1", "B2"});
    const std::string text = answer("ahoj");
    // The answers are counted from the line after the pattern, so B0 has number 0 although it is
    // the third line.
    EXPECT_EQ(text, std::string("B") + char('0' + state.LastAnswer));
}

TEST_F(ReplyEngineTest, MissingAnswersGiveAnEmptyReply) {
    dictionary({"#ahoj", "A0", "#dalsi", "D0", "D1", "D2"});
    for (int i = 0; i < 20; ++i) {
        const std::string text = answer("ahoj");
        // The number is drawn from three even if the entry has fewer answers. Numbers 1 and 2 then
        // give an empty text and do not run on into the answers of "dalsi".
        EXPECT_EQ(text, state.LastAnswer == 0 ? "A0" : "");
    }
}

TEST_F(ReplyEngineTest, AnEntryEndingAtTheEndOfTheFileWithoutLineBreak) {
    rawDictionary("#ahoj\r\nA0\r\nA1\r\nA2");
    for (int i = 0; i < 10; ++i) {
        const std::string text = answer("ahoj");
        // The last answer is complete although no CR LF follows it.
        EXPECT_EQ(text, std::string("A") + char('0' + state.LastAnswer));
    }
}

TEST_F(ReplyEngineTest, AMatchThatEndsAtTheEndOfTheFileGivesAStockReply) {
    // The pattern matches, but the file ends with it and there is no answer to read.
    rawDictionary("#nic\r\nN0\r\nN1\r\nN2\r\n#ahoj");
    EXPECT_TRUE(isStock(answer("ahoj")));
}

TEST_F(ReplyEngineTest, CtrlZEndsTheFile) {
    // The entry after the Ctrl+Z is well formed; it is passed over because of its place alone.
    rawDictionary("#nic\r\nN0\r\nN1\r\nN2\r\n\x1a#ahoj\r\nA0\r\nA1\r\nA2\r\n");
    EXPECT_TRUE(isStock(answer("ahoj")));
}

TEST_F(ReplyEngineTest, TextBeforeTheFirstEntryAndBlankLinesAreIgnored) {
    dictionary({"Slovnik programu, verze 1", "", "#ahoj", "A0", "A1", "A2", "", "", "#x", "X0",
                "X1", "X2"});
    // Asks for the second entry, so the search has to get past the heading and the blank lines
    // between the entries.
    EXPECT_EQ(answer("x").front(), 'X');
}

TEST_F(ReplyEngineTest, AnswersMayHoldMarksButNotMarkers) {
    // '_', '-' and '?' have a meaning in patterns and are plain text in answers.
    dictionary({"#ahoj", "Jak_se-mas?", "Jak_se-mas?", "Jak_se-mas?"});
    EXPECT_EQ(answer("ahoj"), "Jak_se-mas?");
}

TEST_F(ReplyEngineTest, NoTwoDictionaryAnswersInARowShareTheirNumber) {
    dictionary({"#ahoj&cau", "A0", "A1", "A2", "#jak", "J0", "J1", "J2"});
    // No answer has the number -1, so the first comparison passes. The memory is shared between
    // the entries: after A1 from "ahoj", "jak" does not give J1.
    int previous = -1;
    for (int i = 0; i < 200; ++i) {
        answer(i % 3 ? "ahoj" : "jak");
        EXPECT_NE(state.LastAnswer, previous);
        previous = state.LastAnswer;
    }
}

TEST_F(ReplyEngineTest, StockRepliesNeverRepeatAndLeaveTheAnswerMemoryAlone) {
    dictionary({"#ahoj", "A0", "A1", "A2"});
    // Set to match previous, so the first stock reply must already differ from number 0.
    state.LastStockReply = 0;
    int previous = 0;
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        // Every fifth question goes to the dictionary, which leaves 240 stock replies in which
        // each of the nine numbers has to turn up.
        if (i % 5 == 4) {
            answer("ahoj"); // a dictionary answer in between changes nothing
            continue;
        }
        const int lastAnswer = state.LastAnswer;
        EXPECT_TRUE(isStock(answer("nevim")));
        EXPECT_NE(state.LastStockReply, previous);
        EXPECT_EQ(state.LastAnswer, lastAnswer);
        previous = state.LastStockReply;
        seen.insert(previous);
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST_F(ReplyEngineTest, StockReplyThreeSpeaksToTheUsersGender) {
    EXPECT_EQ(stockReply(3, "muz"), cp("Co jsi chtěl touhle větou vyjádřit ?"));
    EXPECT_EQ(stockReply(3, "zena"), cp("Co jsi chtěla touhle větou vyjádřit ?"));
    // Only the exact "muz" gets the male form and another value gets the female one. In the
    // dictionary search the same "Muz" passes every alternative.
    EXPECT_EQ(stockReply(3, "Muz"), cp("Co jsi chtěla touhle větou vyjádřit ?"));
    EXPECT_EQ(stockReply(8, "muz"), cp("Co to znamená ?"));
}

// Dictionaries written wrongly still get the answer that the reading rules give.
struct MalformedCase {
    const char* name;
    // A std::string keeps its length, so the cases with NUL bytes are written to the file whole.
    std::string bytes;
    const char* sentence;
    bool answeredFromDictionary;
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

class MalformedDictionary : public ReplyEngineTest,
                            public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedDictionary, NeverStopsTheEngine) {
    rawDictionary(GetParam().bytes);
    const std::string text = answer(GetParam().sentence);
    EXPECT_EQ(!isStock(text), GetParam().answeredFromDictionary) << GetParam().name;
}

// These LF files hold nothing but ASCII; the UTF-8 dictionaries further down also have LF line
// ends and are answered like files with CR LF. In "lf-match-at-end" the pattern runs on as "ahoj
// ano" and matches, but the file ends there without an answer. In "nul" the NUL drops out of the
// word, and "ahoj" is found.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDictionary,
    ::testing::Values(
        // LF alone: the pattern runs on to the end of the file and never ends at a CR.
        MalformedCase{"lf", "#ahoj\nA0\nA1\nA2\n#x\nX0\nX1\nX2\n", "ahoj", false},
        MalformedCase{"lf-match-at-end", "#ahoj \nano\n", "ahoj ano", false},
        MalformedCase{"cr", "#ahoj\rA0\rA1\rA2\r", "ahoj", true},
        MalformedCase{"nul", withNul("#ah\0oj\r\nA0\r\nA1\r\nA2\r\n"), "ahoj", true},
        MalformedCase{"no-marker", "just some text\r\nwithout entries\r\n", "ahoj", false},
        MalformedCase{"empty", "", "ahoj", false},
        MalformedCase{"binary", withNul("\xff\xfe#\x01\x80&\x90\x00\r"), "ahoj", false}));

TEST_F(ReplyEngineTest, AMultiMegabyteLineDoesNotHurt) {
    // The first alternative is 4194304 letters long, and the one after it still has to be found.
    std::string bytes = "#" + std::string(4 << 20, 'x') + "&ahoj\r\nA0\r\nA1\r\nA2\r\n";
    rawDictionary(bytes);
    EXPECT_FALSE(isStock(answer("ahoj")));
}

TEST_F(ReplyEngineTest, CRAloneKeepsEveryLetterOfTheAnswers) {
    // Taking the byte after a CR for an LF without looking would cost each answer its first
    // letter: "bc" for "Abc".
    rawDictionary("#ahoj\rAbc\rDef\rGhi\r");
    for (int i = 0; i < 10; ++i) {
        const std::string text = answer("ahoj");
        const char* expected[] = {"Abc", "Def", "Ghi"};
        EXPECT_EQ(text, expected[state.LastAnswer]);
    }
}

// A dictionary as a Linux editor saves it: UTF-8 with LF line ends, with or
// without a byte-order mark before it.
class Utf8Dictionary : public ReplyEngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    Reply askWith(std::string_view bytes, std::string_view sentence, const ReplySettings& settings,
                  std::uint32_t seed) {
        rawDictionary(bytes);
        // A new generator with the given seed and an empty state make two calls draw the same
        // numbers, so the replies can differ through the dictionary bytes alone.
        RandomGenerator random(seed);
        ConversationState fresh;
        return ReplyEngine(m_folder.file("slovnik.txt"), random)
            .reply(typedSentence(sentence), settings, fresh);
    }
};

TEST_P(Utf8Dictionary, AnswersAsTheSameTextInTheCodePageWithCrLf) {
    const std::string text = "Slovník\n#ahoj&cau&nazdar\nAhoj, rád tě vidím.\nNazdar!\n"
                             "Čau, jak se máš?\n#jak mas?&jak se mate?\nMám se dobře, díky.\n"
                             "Ujde to.\nNic moc, a ty?\n#_pan&-pani&\nŽ0\nŽ1\nŽ2\n#ęx\nE0\nE1\nE2\n"
                             "#\nx\nX0\nX1\nX2";
    std::string crLf;
    for (const char c : text) {
        // Going byte by byte is enough, because no byte of a longer UTF-8 character equals a line
        // feed.
        crLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const std::string cp1250 = cp(crLf);
    const std::string utf8 = GetParam() + text;
    // "Ž0" and "x" reach the less usual patterns: the '&' at the end of its line makes "Ž0" an
    // alternative, and the lone '#' takes "x" from the next line. "nic" matches no entry, so the
    // stock replies are compared as well.
    for (const char* sentence : {"Čau!", "Nazdar, jak se máš?", "Jak se máš", "ahoj?", "pan",
                                 "pani", "Ž0", "ęx", "x", "nic"}) {
        for (const ReplySettings& settings : {kMan, kWoman, ReplySettings{"muz", true}}) {
            for (std::uint32_t seed = 1; seed < 4; ++seed) {
                const Reply expected = askWith(cp1250, sentence, settings, seed);
                const Reply reply = askWith(utf8, sentence, settings, seed);
                EXPECT_EQ(reply.errorCode, 0);
                EXPECT_EQ(reply.text, expected.text) << sentence << " / " << seed;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutMark, Utf8Dictionary, ::testing::Values("", "\xEF\xBB\xBF"));

TEST_F(ReplyEngineTest, CharactersOutsideTheCodePageMatchNothing) {
    rawDictionary(
        "#caf\xE2\x98\x95&ahoj\xF0\x9F\x98\x80 ty&kava\nK\xC3\xA1va \xE2\x98\x95\nK1\nK2\n"
        "#ahoj\nB\nB\nB\n");
    // A character outside the code page is not dropped as a digit would be, so the word does not
    // shrink to "caf".
    EXPECT_TRUE(isStock(answer("caf")));
    // The first entry fails on its emoji, and the plain "ahoj" of the second one answers.
    EXPECT_EQ(answer("ahoj ty"), "B");
    // In an answer such a character is shown as kUnmappableCharacter, and the rest of the line is
    // kept.
    const std::string lines[] = {cp("Káva ") + kUnmappableCharacter, "K1", "K2"};
    for (int i = 0; i < 6; ++i) {
        const std::string text = answer("kava");
        EXPECT_EQ(text, lines[state.LastAnswer]);
    }
}

struct OpenFailure {
    const char* name;
    int expectedCode;
};

void PrintTo(const OpenFailure& c, std::ostream* out) {
    *out << c.name;
}

class DictionaryOpenFailures : public ReplyEngineTest,
                               public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(DictionaryOpenFailures, ReportTheErrorCodeAndLeaveNoReply) {
    std::filesystem::create_directory(m_folder.file("a-folder"));
    ::mkfifo(m_folder.file("a-pipe").c_str(), 0666); // would keep a blocking opening waiting
    ReplyEngine engine(m_folder.file(GetParam().name), m_random);
    const Reply reply = engine.reply("ahoj", kMan, state);
    // The reply carries the error code with an empty text; the engine does not fall back on a
    // stock reply.
    EXPECT_EQ(reply.errorCode, GetParam().expectedCode);
    EXPECT_TRUE(reply.text.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DictionaryOpenFailures,
                         ::testing::Values(OpenFailure{"slovnik.txt", kFileNotFound},
                                           OpenFailure{"gone/slovnik.txt", kPathNotFound},
                                           OpenFailure{"a-folder", kAccessDenied},
                                           OpenFailure{"a-pipe", kAccessDenied}));

TEST_F(ReplyEngineTest, TooManyOpenFilesIsCode4) {
    dictionary({"#ahoj", "A0", "A1", "A2"});
    // The limit is set in a child process, because it would otherwise stay in force for the tests
    // that follow. The child leaves through _exit, which runs no destructors, so its copy of
    // m_folder does not delete the folder that the parent still uses.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit none{3, 3}; // stdin, stdout and stderr take every descriptor
        ::setrlimit(RLIMIT_NOFILE, &none);
        ReplyEngine engine(m_folder.file("slovnik.txt"), m_random);
        ::_exit(engine.reply("ahoj", kMan, state).errorCode);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status to compare.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kTooManyOpenFiles);
}

} // namespace
} // namespace tarabus
