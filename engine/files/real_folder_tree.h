// cRealFolderTree: a folder opened once, and the folders below it reached one
// real folder at a time, never through a link, so that whatever is done through
// their descriptors stays inside the folder, whatever links lie below it. The
// start-up's mending of unfinished saves works through it.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/files/file_descriptor.h"

namespace vrk {

class cRealFolderTree {
public:
    enum class Reached {
        kFolder,      // every part is a real folder: the descriptor is set
        kMissing,     // a part is not there
        kLink,        // a part is a link
        kNotFolder,   // a part is a file or another thing that is no folder
        kUnreadable,  // a part could not be opened
    };

    // Opens the top folder (a system path). Links in its own path are followed:
    // it is the folder the caller chose (the user's data folder, the game's data
    // tree). False when it is not there or cannot be opened.
    bool Open(const std::string& systemFolder);
    int Top() const { return top_.Get(); }
    // The names of the top folder's entries ("." and ".." left out), sorted; empty
    // when it cannot be listed.
    std::vector<std::string> ListTop() const;

    // The folder below the top named by folder names joined by "/" (empty for the
    // top itself). For kFolder, descriptor is set and stays open as long as the
    // tree; otherwise stop is the path from the top to the part that stopped the
    // walk.
    Reached Reach(const std::string& folder, int& descriptor, std::string& stop);

private:
    cFileDescriptor top_;
    std::map<std::string, cFileDescriptor> below_;  // each folder reached, by its path from the top
};

}  // namespace vrk
