// cSaveJournal: making, appending to and removing a group save's journal.
#include "engine/files/save_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "engine/files/disk_flush.h"
#include "engine/files/file_system.h"
#include "engine/files/replacing_write.h"
#include "engine/files/save_fingerprint.h"
#include "engine/log/log.h"

namespace vrk {
namespace {

const char* const kSender = "File";
// mkostemp replaces these six X in place, and there are as many of them as kTokenLength, so Begin
// can take the token off the end of the name it gets back.
const char* const kRandomPart = "XXXXXX";

bool EndsWithMarkAndToken(const std::string& name, const std::string& mark)
{
    // Something must come before the mark: "a.tmp.Ab12cd" passes, but ".tmp.Ab12cd" alone is 11
    // bytes against a tail of 11 and does not.
    const size_t tail = mark.size() + cSaveJournal::kTokenLength;
    return name.size() > tail && name.compare(name.size() - tail, mark.size(), mark) == 0 &&
           cSaveJournal::IsToken(name.substr(name.size() - cSaveJournal::kTokenLength));
}

}  // namespace

cSaveJournal::~cSaveJournal() { Finish(); }

bool cSaveJournal::Begin(const std::string& folder)
{
    // A journal that an earlier Begin left open is closed and removed first, so one object never
    // holds two journals.
    Finish();
    const std::string pattern = folder + "/" + kJournalPrefix + kRandomPart;
    // mkostemp writes the random characters into its argument, so it needs a writable copy that
    // ends in a NUL.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor_ < 0) return false;
    folder_ = folder;
    path_ = name.data();
    token_ = path_.substr(path_.size() - kTokenLength);
    // mkostemp makes the file readable and writable by its owner only, and here its mode becomes
    // kFileMode. On failure path_ is already set, so Finish also removes the file just made.
    if (::fchmod(descriptor_, kFileMode) != 0) {
        Finish();
        return false;
    }
    // The header is only queued here and reaches the disk with the first Flush.
    Queue(kHeader);
    return true;
}

void cSaveJournal::AddFile(const std::string& name, const void* data, size_t size)
{
    Queue("file " + name + " " + Fingerprint(data, size));
}

void cSaveJournal::AddOldFile(const std::string& name, bool kept) { Queue((kept ? "old " : "none ") + name); }

void cSaveJournal::MarkReplacing() { Queue("replacing"); }

bool cSaveJournal::Flush()
{
    if (descriptor_ < 0) return false;
    // One write for the batch, a few hundred bytes: a crash keeps a first part of
    // it, whole lines and at most one cut last line, which the reader counts as
    // never written.
    const bool written = WriteAllBytes(descriptor_, queued_.data(), queued_.size()) && FlushToDisk(descriptor_);
    // The batch is dropped even when the write failed, so a later Flush never writes those lines
    // again.
    queued_.clear();
    if (!written) return false;
    // A folder that cannot be opened to flush is no reason to give the save up.
    if (!folderFlushed_) FlushFolder(folder_);
    folderFlushed_ = true;
    return true;
}

void cSaveJournal::Finish()
{
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    queued_.clear();
    folderFlushed_ = false;
    // path_ is empty before Begin and after Keep, so then nothing is removed or logged, and a
    // second Finish does nothing.
    if (!path_.empty() && ::unlink(path_.c_str()) != 0)
        LogWrite(kSender, "^5", "Journal %s of a save could not be removed", FormatArg::FromString(path_));
    path_.clear();
    token_.clear();
}

void cSaveJournal::Keep()
{
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    queued_.clear();
    folderFlushed_ = false;
    // Unlike Finish, this leaves the file on disk and only forgets it, so the destructor's Finish
    // removes nothing.
    path_.clear();
    token_.clear();
}

std::string cSaveJournal::Fingerprint(const void* data, size_t size)
{
    cSaveFingerprint fingerprint;
    fingerprint.Add(data, size);
    return fingerprint.Text();
}

bool cSaveJournal::IsToken(const std::string& text)
{
    if (text.size() != kTokenLength) return false;
    for (const char c : text) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) return false;
    }
    return true;
}

bool cSaveJournal::IsJournalName(const std::string& name)
{
    const std::string prefix = kJournalPrefix;
    // The substr runs only once the prefix has matched, so the name is at least that long;
    // "save-journal.Ab12cd" gives the token "Ab12cd".
    return name.compare(0, prefix.size(), prefix) == 0 && IsToken(name.substr(prefix.size()));
}

bool cSaveJournal::IsSaveOwnFileName(const std::string& name)
{
    return IsJournalName(name) || EndsWithMarkAndToken(name, kTemporaryMark) || EndsWithMarkAndToken(name, kBackupMark);
}

bool cSaveJournal::IsSavedName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxPathLength) return false;
    size_t start = 0;
    // The loop runs once more past a trailing slash, so "a/" gives an empty last part and is
    // refused, as "a//b" is.
    while (start <= name.size()) {
        const size_t slash = name.find('/', start);
        const size_t end = slash == std::string::npos ? name.size() : slash;
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part.size() > kMaxNameLength || part == "." || part == ".." ||
            part.find_first_of(std::string("\\\0", 2)) != std::string::npos)
            return false;
        // Only the last part is tested: "maps/a.tmp.Ab12cd" is refused, while a folder named
        // "a.tmp.Ab12cd" may still lead to a file.
        if (end == name.size() && IsSaveOwnFileName(part)) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace vrk
