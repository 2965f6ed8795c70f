#include "slovnik_tool/corpus_run.h"
#include "slovnik_tool/dictionary_source.h"
#include "tests/core/temp_folder.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

// Every table of sentences in data/korpus against the shipped dictionary:
// each category of each table keeps at least the share of fitting rows that
// podily.txt records for it. The tables are read from the source folder when
// the test runs, so that a changed table needs no build.
namespace tarabus::slovnik {
namespace {

const std::string kCorpusFolder = TARABUS_CORPUS_DIR;
const std::string kSharesFile = "podily.txt";

using Key = std::pair<std::string, std::string>; // table file name, category

// podily.txt: "TABLE CATEGORY PERCENT" a line, blank lines and "#" comments.
std::map<Key, double> recordedShares(const std::string& text) {
    std::map<Key, double> shares;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream fields(line);
        std::string table;
        std::string category;
        double percent = 0;
        if (!(fields >> table) || table.starts_with('#')) {
            continue;
        }
        std::string rest;
        if (!(fields >> category >> percent) || (fields >> rest) ||
            !shares.emplace(Key{table, category}, percent).second) {
            ADD_FAILURE() << kSharesFile << ":" << number << ": not \"TABLE CATEGORY PERCENT\", "
                          << "or a table and category named twice: " << line;
        }
    }
    return shares;
}

std::set<std::string> tableNames() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(kCorpusFolder)) {
        const std::string name = file.path().filename().string();
        if (file.path().extension() == ".txt" && name != kSharesFile) {
            names.insert(name);
        }
    }
    return names;
}

// The share as `test` prints it, to one decimal; a category without rows
// keeps any figure.
double printedPercent(const CategoryShare& share) {
    if (share.total == 0) {
        return 100;
    }
    return std::round(1000.0 * static_cast<double>(share.fitting) /
                      static_cast<double>(share.total)) /
           10;
}

// The shares of one table; nothing, with failures, when it cannot be run.
std::optional<std::vector<CategoryShare>> sharesOf(const std::string& name,
                                                   const DictionaryLayout& layout) {
    const CorpusTable table = readCorpusTable(testing::readFile(kCorpusFolder + "/" + name));
    std::vector<Diagnostic> errors = table.errors;
    if (errors.empty()) {
        errors = unknownEntries(layout, table);
    }
    for (const Diagnostic& error : errors) {
        ADD_FAILURE() << formatDiagnostic(name, error);
    }
    return errors.empty() ? std::optional(runCorpus(layout, table).shares) : std::nullopt;
}

TEST(ShippedCorpus, EveryCategoryKeepsItsRecordedShare) {
    const DictionarySource source =
        readDictionarySource(testing::readFile(TARABUS_SHIPPED_DICTIONARY));
    std::map<Key, double> recorded =
        recordedShares(testing::readFile(kCorpusFolder + "/" + kSharesFile));
    std::set<std::string> unreadable;
    for (const std::string& name : tableNames()) {
        const auto shares = sharesOf(name, source.layout);
        if (!shares) {
            unreadable.insert(name);
            continue;
        }
        for (const CategoryShare& share : *shares) {
            const std::string category = printable(share.category);
            std::cout << name << " " << category << ": " << shareText(share) << '\n';
            const auto figure = recorded.find(Key{name, category});
            if (figure == recorded.end()) {
                ADD_FAILURE() << kSharesFile << " records no share for " << name << " " << category;
                continue;
            }
            EXPECT_GE(printedPercent(share), figure->second)
                << name << " " << category << ": the share fell below the recorded one";
            recorded.erase(figure);
        }
    }
    for (const auto& [key, figure] : recorded) {
        if (!unreadable.contains(key.first)) {
            ADD_FAILURE() << kSharesFile << " records a share for " << key.first << " "
                          << key.second << ", which no table has";
        }
    }
}

} // namespace
} // namespace tarabus::slovnik
