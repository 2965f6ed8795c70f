// Arbitrary bytes as the list of users. No name holds a line end or Ctrl+Z,
// every name read is found by the exact comparison, the new-name rules judge
// every name without failing, and rewriting the list gives back the same names.
#include "core/new_user_name.h"
#include "core/profile_store.h"
#include "scratch_folder.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

const tarabus::ProfileStore& store() {
    static const tarabus::ProfileStore profiles = [] {
        tarabus::ProfileStore created(tarabus::fuzzing::scratchFolder() + "/");
        created.ensureProfileFolder();
        return created;
    }();
    return profiles;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(store().listFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto names = store().readList();
    for (const auto& name : names) {
        if (name.find_first_of("\r\n\x1A") != std::string::npos || !store().nameExists(name)) {
            std::abort();
        }
        const auto problem = tarabus::validateNewUserName(name, store());
        if (problem == tarabus::NewUserNameProblem::None) {
            std::abort(); // a name of the list is either malformed or already there
        }
        const auto folder = store().userFolder(name);
        if (folder && folder->find(store().profileFolder() + "/") != 0) {
            std::abort();
        }
    }
    store().rewriteList(names);
    if (store().readList() != names) {
        std::abort();
    }
    return 0;
}
