/*
 * Checks the explanation of a sentence against the real reply engine. expectEngineAgrees() reads a
 * dictionary for explainSentence, lets the engine open the same path, and compares the two over
 * several replies. It runs on the small dictionaries of kQuirks and on the shipped one, each
 * sentence under all of kAllSettings. The last test needs no engine: it looks at the reasons given
 * for alternatives that were passed over.
 */
#include "core/reply_engine.h"
#include "slovnik_tool/dictionary_source.h"
#include "slovnik_tool/sentence_explainer.h"
#include "tests/core/temp_folder.h"

#include <gtest/gtest.h>

// The explanation names the alternative whose answers the real engine gives,
// for small dictionaries with every quirk of the format and for the shipped one.
namespace tarabus::slovnik {
namespace {

using testing::cp;
using testing::typedSentence;

// Both genders with question marks counting and not counting, and one gender value that is neither
// of the two.
const ReplySettings kAllSettings[] = {
    {"muz", false}, {"zena", false}, {"muz", true}, {"zena", true}, {"jiny", false}};

// Runs the engine a few times and checks each reply against the explanation.
void expectEngineAgrees(const std::string& path, const std::string& sentence,
                        const ReplySettings& settings) {
    const DictionarySource source = readDictionarySource(testing::readFile(path));
    const Explanation explanation = explainSentence(source.layout, sentence, settings);
    // A fixed seed makes the engine choose the same answers in every run of the test.
    RandomGenerator random(11);
    ReplyEngine engine(path, random);
    // Kept across the rounds, since the engine records in it which answer it gave last.
    ConversationState state;
    // The explanation does not depend on the round, so it must hold for whichever answers the
    // engine picks in six replies.
    for (int round = 0; round < 6; ++round) {
        // Has to be copied before reply(), which changes the state.
        const int lastAnswer = state.LastAnswer;
        const Reply reply = engine.reply(sentence, settings, state);
        ASSERT_EQ(reply.errorCode, 0);
        // A stock reply leaves LastAnswer alone. The test relies on an answer from the dictionary
        // always having a different number from the one before; a repeated number would be taken
        // for a stock reply.
        const bool engineGaveStock = state.LastAnswer == lastAnswer;
        // A disagreement ends the helper here, before matched is dereferenced below. A matched
        // alternative can still mean a stock reply, when it ends at the end of the file.
        ASSERT_EQ(engineGaveStock, explanation.stockReply())
            << "sentence \"" << sentence << "\", " << settings.PohlaviUzivatele
            << (settings.NepouzivatOtazniky ? " without question marks" : "");
        if (!engineGaveStock) {
            // matched is an index into the alternatives of this layout, so it must not be used
            // with another one.
            const Alternative& matched = source.layout.alternatives()[*explanation.matched];
            // LastAnswer now holds the number of the answer just given, which picks the text to
            // compare.
            EXPECT_EQ(reply.text, source.layout.answer(matched, state.LastAnswer))
                << "sentence \"" << sentence << "\"";
        }
    }
}

struct QuirkCase {
    const char* name;
    const char* dictionary; // bytes as they stand in the file
    // No expected outcome is listed, because the engine's own reply is the measure. Sentences
    // without a match belong here too, as both sides must then agree on a stock reply.
    std::vector<const char*> sentences;
};

// Of two gender marks the later counts: "cau_-" is for women and "cau-_" for men. Six words never
// match, so "a b c d e f" falls to the five-word entry after it, which takes its words in any
// order, as in "e d c b a". Where Ctrl+Z follows C2, the file ends there and the "#ahoj" entry
// behind it does not exist.
const QuirkCase kQuirks[] = {
    {"alternatives and question marks",
     "#ahoj&cau&nazdar\r\nA1\r\nA2\r\nA3\r\n#jak mas?&jak se mate?\r\nB1\r\nB2\r\nB3\r\n",
     {"cau!", "nazdar, jak se mas?", "jak se mas", "ahoj?", "mas jak?", "nic"}},
    {"gender marks, the later one counting",
     "#_ahoj\r\nM1\r\nM2\r\nM3\r\n#ahoj-\r\nZ1\r\nZ2\r\nZ3\r\n#cau_-&cau-_\r\nC1\r\nC2\r\nC3\r\n",
     {"ahoj", "cau", "ahoj cau"}},
    {"six words never match",
     "#a b c d e f\r\nX1\r\nX2\r\nX3\r\n#a b c d e\r\nY1\r\nY2\r\nY3\r\n",
     {"a b c d e f", "e d c b a"}},
    {"an ampersand at the end of a line takes the next line as an alternative",
     "#ahoj&\r\nprvni\r\nA2\r\nA3\r\nA4\r\n",
     {"ahoj", "prvni", "a2"}},
    {"a lone marker takes the next line as the pattern",
     "#\r\nahoj\r\nA1\r\nA2\r\nA3\r\n",
     {"ahoj", "a1"}},
    {"markers inside answers begin patterns and cut answers",
     "#ahoj\r\nA1 & dalsi\r\nA2 #konec\r\nA3\r\n",
     {"ahoj", "dalsi", "konec", " dalsi"}},
    {"fewer than three answers give empty replies",
     "#ahoj\r\nA1\r\n#cau\r\nC1\r\nC2\r\nC3",
     {"ahoj", "cau"}},
    {"a match that ends at the end of the file gives a stock reply",
     "#cau\r\nC1\r\nC2\r\nC3\r\n#ahoj",
     {"ahoj", "cau"}},
    {"Ctrl+Z ends the file",
     "#cau\r\nC1\r\nC2\r\x1A\r\nC3\r\n#ahoj\r\nA\r\nB\r\nC\r\n",
     {"cau", "ahoj"}},
    {"empty words and ignored characters",
     "#123\r\nN1\r\nN2\r\nN3\r\n# ahoj\r\nS1\r\nS2\r\nS3\r\n#win98,xp\r\nW1\r\nW2\r\nW3\r\n",
     {"123", " ahoj", "ahoj", "win", "winxp", "win98"}},
    {"LF line ends run the pattern on",
     "#ahoj\nA1\nA2\nA3\n#cau\nC1\nC2\nC3\n",
     {"ahoj", "a1", "cau"}},
    {"UTF-8 with LF reads as CP1250 with CR LF",
     "\xEF\xBB\xBF#dekuju\nDěkuji pěkně.\nRádo se stalo.\nNení zač.\n",
     {"dekuju"}},
};

void PrintTo(const QuirkCase& c, std::ostream* out) {
    *out << c.name;
}

class Quirk : public ::testing::TestWithParam<QuirkCase> {};

TEST_P(Quirk, ExplanationAgreesWithTheEngine) {
    // The folder must live as long as the loops, since each comparison opens the file again by its
    // path.
    const testing::TempFolder folder;
    const std::string path = folder.write("slovnik.txt", GetParam().dictionary);
    for (const char* sentence : GetParam().sentences) {
        for (const ReplySettings& settings : kAllSettings) {
            expectEngineAgrees(path, sentence, settings);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, Quirk, ::testing::ValuesIn(kQuirks),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// No answers are written down here, so the dictionary can be edited without touching this test as
// long as both sides still agree. The 26 sentences under 5 settings make 130 comparisons of six
// replies each.
TEST(ExplainOnTheShippedDictionary, AgreesWithTheEngineOnEverydaySentences) {
    const char* sentences[] = {"Ahoj!",
                               "Jak se máš?",
                               "Nejsem rád",
                               "Konec!",
                               "Už je konec.",
                               "konec",
                               "Konec?",
                               "Co je Felgrin?",
                               "Jak tě vypnu",
                               "Nic se nestalo",
                               "To nebyl vtip",
                               "Jezdím na kole",
                               "Věříš v Boha?",
                               "Nevěřím ti",
                               "Promiň mi to",
                               "Udělej kafe",
                               "Jsi blbej",
                               "Jak se máš ty?",
                               "Mám rád hudbu",
                               "Jakou hudbu posloucháš?",
                               "123",
                               " mezera",
                               "Kolik je hodin?",
                               "Jedu autobusem v pět hodin",
                               "Je mi smutno",
                               "Tarabusi, jak se máš?"};
    for (const char* sentence : sentences) {
        for (const ReplySettings& settings : kAllSettings) {
            expectEngineAgrees(TARABUS_SHIPPED_DICTIONARY, typedSentence(sentence), settings);
        }
    }
}

TEST(ExplainCandidates, NameTheReasonOfEachEarlierAlternativeWithACommonWord) {
    const DictionaryLayout layout(
        cp("#jak se mas?\r\nQ\r\nQ\r\nQ\r\n#mas se_\r\nM\r\nM\r\nM\r\n#mas auto\r\nA\r\nA\r\nA\r\n"
           "#ahoj\r\nH\r\nH\r\nH\r\n#mas\r\nX\r\nX\r\nX\r\n"));
    const Explanation explanation = explainSentence(layout, "mas se", {"zena", false});
    ASSERT_TRUE(explanation.matched);
    EXPECT_EQ(layout.lineOf(layout.alternatives()[*explanation.matched].begin), 17);
    // The size is asserted first because the lines below index the list. Candidates keep the order
    // of the dictionary.
    ASSERT_EQ(explanation.candidates.size(), 3u);
    EXPECT_EQ(explanation.candidates[0].result.mismatch, Mismatch::Question);
    EXPECT_EQ(explanation.candidates[1].result.mismatch, Mismatch::Gender);
    EXPECT_EQ(explanation.candidates[2].result.mismatch, Mismatch::MissingWord);
    EXPECT_EQ(explanation.candidates[2].result.missingWord, "auto");
    EXPECT_EQ(explanation.unrelatedAlternatives, 1u);
}

} // namespace
} // namespace tarabus::slovnik
