// Arbitrary bytes as the list of users. No name holds a line end or Ctrl+Z,
// every name's folder lies inside the profile folder, the new-name rules
// refuse every name of the list, names are found by the exact comparison, and
// rewriting the list gives back the same names. The list is parsed once per
// input; only the look-ups that re-read the file are made for one name.
#include "core/new_user_name.h"
#include "core/profile_store.h"
#include "scratch_folder.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>

namespace {

const tarabus::ProfileStore& store() {
    static const tarabus::ProfileStore profiles = [] {
        tarabus::ProfileStore created(tarabus::fuzzing::scratchFolder() + "/");
        created.ensureProfileFolder();
        return created;
    }();
    return profiles;
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkName(const std::string& name) {
    check(name.find_first_of("\r\n\x1A") == std::string::npos);
    const auto folder = store().userFolder(name);
    check(!folder || folder->starts_with(store().profileFolder() + "/"));
    // The rules judge every name without failing.
    static_cast<void>(tarabus::problemOfTheNameItself(name));
}

// A name of the list is refused as a new user's name: for the rule it breaks
// by itself or, when it breaks none, because the exact comparison finds it in
// the list; a longer name is then not found unless it is listed too.
void checkLookUps(const std::string& listed, const std::unordered_set<std::string>& names) {
    using tarabus::NewUserNameProblem;
    const NewUserNameProblem own = tarabus::problemOfTheNameItself(listed);
    if (own != NewUserNameProblem::None) {
        check(tarabus::validateNewUserName(listed, store()) == own);
        return;
    }
    check(tarabus::validateNewUserName(listed, store()) == NewUserNameProblem::AlreadyExists);
    const std::string unlisted = listed + "x";
    check(names.contains(unlisted) || !store().nameExists(unlisted));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarabus::fuzzing::writeFile(store().listFile(),
                                std::string_view(reinterpret_cast<const char*>(data), size));
    const auto names = store().readList();
    const std::unordered_set<std::string> distinct(names.begin(), names.end());
    for (const auto& name : distinct) {
        checkName(name);
    }
    if (!names.empty()) {
        checkLookUps(names[size % names.size()], distinct);
    }
    store().rewriteList(names);
    check(store().readList() == names);
    return 0;
}
