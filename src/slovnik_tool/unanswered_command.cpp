/*
 * Reports which typed sentences met with a stock reply, over the logs found below one profiles
 * folder. runUnanswered() checks the given path, has userFolders() list the subfolders, feeds
 * their logs to one shared UnansweredSentences and prints the totals and the sorted sentences.
 * Trouble with the profiles folder itself ends the run with kErrors; a log that cannot be read
 * costs only that log.
 */
#include "core/whole_file.h"
#include "slovnik_tool/commands.h"
#include "slovnik_tool/diagnostic.h"
#include "slovnik_tool/unanswered_sentences.h"

#include <filesystem>
#include <set>
#include <sstream>

namespace tarabus::slovnik {
namespace {

constexpr const char* kLogName = "zapisy.txt";

// The users' folders in name order, so that the output does not depend on
// the order of the file system.
std::set<std::filesystem::path> userFolders(const std::filesystem::path& profiles,
                                            std::error_code& error) {
    std::set<std::filesystem::path> folders;
    // An error in opening the folder or in stepping to the next entry ends the loop and stays in
    // `error`; the caller then gives up instead of using the partial set.
    for (std::filesystem::directory_iterator it(profiles, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        // is_directory follows links, so a link to a folder is still listed here. An entry that
        // cannot be examined counts as no folder.
        if (it->is_directory(ignored)) {
            folders.insert(it->path());
        }
    }
    return folders;
}

} // namespace

int runUnanswered(const Invocation& invocation, std::ostream& out, std::ostream& err) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(invocation.path, error);
    if (status.type() == fs::file_type::not_found) {
        err << "tarabus-slovnik: složka " << invocation.path << " neexistuje\n";
        return kErrors;
    }
    if (status.type() != fs::file_type::directory) {
        err << "tarabus-slovnik: " << invocation.path
            << " není složka; zadejte složku profily programu Tarabus\n";
        return kErrors;
    }
    const std::set<fs::path> folders = userFolders(invocation.path, error);
    if (error) {
        err << "tarabus-slovnik: složku " << invocation.path << " nejde přečíst\n";
        return kErrors;
    }
    UnansweredSentences sentences;
    std::size_t logs = 0;
    for (const fs::path& folder : folders) {
        const fs::path log = folder / kLogName;
        std::error_code ignored;
        if (!fs::is_regular_file(log, ignored)) {
            continue;
        }
        // Neither a user's folder nor the log is read through a link, which
        // another user of a shared installation may have planted.
        std::string bytes;
        if (readWholeFile(log.string(), bytes, kFolderAndFileNotLinks) != 0) {
            err << "tarabus-slovnik: zápis " << log.string() << " nejde přečíst, vynechávám ho\n";
            continue;
        }
        std::istringstream in(bytes);
        sentences.readLog(in);
        // Counts only the logs that were read, so the printed number of users can be smaller than
        // the number of folders.
        ++logs;
    }
    // total() counts every stock reply, found.size() the different sentences: one sentence met
    // twice and another once print as 3 and 2.
    const auto found = sentences.mostFrequentFirst();
    out << "Věty s náhradní odpovědí: " << sentences.total() << " (" << found.size()
        << " různých) v zápisech " << logs << " uživatelů\n";
    for (const UnansweredSentence& sentence : found) {
        out << sentence.count << "× " << printable(sentence.typed) << '\n';
    }
    return kClean;
}

} // namespace tarabus::slovnik
