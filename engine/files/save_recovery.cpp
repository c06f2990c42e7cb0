// Finding the journals of unfinished saves in a folder, reading them, and mending
// each (cSaveFolderMender).
#include "engine/files/save_recovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "engine/files/file_descriptor.h"
#include "engine/files/path_record.h"
#include "engine/files/path_split.h"
#include "engine/files/real_folder_tree.h"
#include "engine/files/save_folder_mender.h"
#include "engine/files/save_journal.h"
#include "engine/files/save_journal_record.h"
#include "engine/log/log.h"

namespace vrk {
namespace {

const char* const kSender = "File";
const char* const kError = "^4";
// A journal names a few dozen files in a few dozen bytes each; anything much
// larger was not written by a save.
constexpr size_t kMaxJournalBytes = 64 * 1024;
constexpr size_t kReadChunkBytes = 4096;

bool IsRegularFileAt(int folder, const std::string& name)
{
    struct stat info {};
    return ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

// False when the file could not be read whole within maxBytes; bytes then holds
// what was read before.
bool ReadBounded(int folder, const std::string& name, size_t maxBytes, std::string& bytes)
{
    bytes.clear();
    const cFileDescriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    char chunk[kReadChunkBytes];
    while (true) {
        const ssize_t got = ::read(file.Get(), chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got == 0;
        bytes.append(chunk, static_cast<size_t>(got));
        if (bytes.size() > maxBytes) return false;
    }
}

}  // namespace

int RenameFileAt(int fromFolder, const char* from, int toFolder, const char* to)
{
    return ::renameat(fromFolder, from, toFolder, to);
}

int RecoverUnfinishedSaves(const std::string& folder, RenameAtCall rename)
{
    std::string folderPath = PathRecord(folder).path;
    while (folderPath.size() > 1 && folderPath.back() == kPathSeparator) folderPath.pop_back();
    cRealFolderTree folders;
    if (!folders.Open(ToSystemPath(folderPath))) return 0;
    std::vector<std::string> journalNames;
    for (const std::string& name : folders.ListTop())
        if (cSaveJournal::IsJournalName(name) && IsRegularFileAt(folders.Top(), name)) journalNames.push_back(name);

    int done = 0;
    for (const std::string& name : journalNames) {
        const std::string gamePath = folderPath + "/" + name;
        std::string text;
        SaveJournalRecord journal;
        const bool read = ReadBounded(folders.Top(), name, kMaxJournalBytes, text);
        // A file of the user's that only has a journal's name is left alone, unlogged
        // (one that cannot be read at all may still be a save's, and is logged).
        if (!BeginsAsJournal(text)) continue;
        if (!read || !ParseJournal(text, journal)) {
            LogWrite(kSender, kError,
                     "Journal %s of an unfinished save cannot be read: it and the save's files are kept",
                     FormatArg::FromString(gamePath));
            continue;
        }
        const std::string token = name.substr(std::string(cSaveJournal::kJournalPrefix).size());
        cSaveFolderMender mender(folders, folderPath, name, token, rename);
        if (!mender.Mend(journal)) continue;
        mender.RemoveOwnFiles();
        ++done;
    }
    return done;
}

}  // namespace vrk
