// cRealFolderTree: openat with O_NOFOLLOW for every part of a folder's path.
#include "engine/files/real_folder_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace vrk {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Why the part could not be opened as a folder, looked at without following it.
cRealFolderTree::Reached WhyNotOpened(int parent, const std::string& part, int openError)
{
    struct stat info {};
    if (::fstatat(parent, part.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? cRealFolderTree::Reached::kMissing : cRealFolderTree::Reached::kUnreadable;
    if (S_ISLNK(info.st_mode)) return cRealFolderTree::Reached::kLink;
    if (!S_ISDIR(info.st_mode)) return cRealFolderTree::Reached::kNotFolder;
    return openError == ENOENT ? cRealFolderTree::Reached::kMissing : cRealFolderTree::Reached::kUnreadable;
}

}  // namespace

bool cRealFolderTree::Open(const std::string& systemFolder)
{
    below_.clear();
    top_.Reset(systemFolder.empty() ? -1 : ::open(systemFolder.c_str(), kFolderFlags));
    return top_.IsOpen();
}

std::vector<std::string> cRealFolderTree::ListTop() const
{
    std::vector<std::string> names;
    if (!top_.IsOpen()) return names;
    // A descriptor of its own, so that each listing starts at the folder's first entry.
    const int listed = ::openat(top_.Get(), ".", kFolderFlags);
    DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (listing == nullptr) {
        if (listed >= 0) ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

cRealFolderTree::Reached cRealFolderTree::Reach(const std::string& folder, int& descriptor, std::string& stop)
{
    descriptor = -1;
    stop.clear();
    if (!top_.IsOpen()) return Reached::kUnreadable;
    int parent = top_.Get();
    size_t start = 0;
    while (start < folder.size()) {
        const size_t slash = folder.find('/', start);
        const size_t end = slash == std::string::npos ? folder.size() : slash;
        const std::string path = folder.substr(0, end);
        const auto known = below_.find(path);
        if (known != below_.end()) {
            parent = known->second.Get();
        } else {
            const std::string part = folder.substr(start, end - start);
            // A folder's path from the top never leaves it.
            if (part.empty() || part == "." || part == "..") {
                stop = path;
                return Reached::kUnreadable;
            }
            // O_NOFOLLOW: a link in any part is refused, never gone through.
            cFileDescriptor opened(::openat(parent, part.c_str(), kFolderFlags | O_NOFOLLOW));
            if (!opened.IsOpen()) {
                stop = path;
                return WhyNotOpened(parent, part, errno);
            }
            parent = opened.Get();
            below_.emplace(path, std::move(opened));
        }
        start = end + 1;
    }
    descriptor = parent;
    return Reached::kFolder;
}

}  // namespace vrk
