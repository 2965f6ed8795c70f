#pragma once

#include <string>
#include <string_view>

namespace tarabus::testing {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes away.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(std::string_view name) const { return m_path + "/" + std::string(name); }

    // Writes `bytes` as they are into the file `name` inside the folder.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string m_path;
};

std::string readFile(const std::string& path);

// UTF-8 test text to code page 1250; fails the test when it does not fit.
std::string cp(std::string_view utf8);

// A sentence as the window hands it to the reply engine: each character
// folded as it is typed, then A..Z lowered on Enter.
std::string typedSentence(std::string_view utf8);

} // namespace tarabus::testing
