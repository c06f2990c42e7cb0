// What the tests of the save journals share: a folder tree's entries as they are,
// and a journal's line for a file of given bytes.
#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/files/save_journal.h"
#include "tests/support/temp_folder.h"

namespace test {

// Every entry below a folder, links not followed: a file by its bytes, a link by
// where it points, a folder by its mark.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& top)
{
    std::map<std::string, std::string> entries;
    namespace fs = std::filesystem;
    for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = fs::relative(it->path(), top).string();
        if (it->is_symlink()) entries[name] = "link to " + fs::read_symlink(it->path()).string();
        else if (it->is_directory()) entries[name] = "folder";
        else entries[name] = "file " + test::TempFolder::Read(it->path());
    }
    return entries;
}

inline std::string FileLine(const std::string& name, const std::string& bytes)
{
    return "file " + name + " " + vrk::cSaveJournal::Fingerprint(bytes.data(), bytes.size()) + "\n";
}

}  // namespace test
