// cSaveFolderMender: putting back or finishing one unfinished save, relative to
// the descriptors of the folders its files lie in.
#include "engine/files/save_folder_mender.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "engine/files/file_descriptor.h"
#include "engine/files/save_fingerprint.h"
#include "engine/files/save_journal.h"
#include "engine/log/log.h"
#include "engine/text/text_format.h"

namespace vrk {
namespace {

const char* const kSender = "File";
const char* const kWarning = "^5";
const char* const kError = "^4";
// The digest of a file of any size is taken this many bytes at a time.
constexpr size_t kDigestChunkBytes = 64 * 1024;

enum class EntryKind { kNone, kRegular, kOther };

// What is at the name in the folder, the name itself looked at, never followed.
EntryKind KindAt(int folder, const std::string& name)
{
    if (folder < 0) return EntryKind::kNone;
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? EntryKind::kNone : EntryKind::kOther;
    return S_ISREG(info.st_mode) ? EntryKind::kRegular : EntryKind::kOther;
}

// The fingerprint of the regular file of the given size at the name; empty for
// any other.
std::string FingerprintAt(int folder, const std::string& name, uint64_t size)
{
    if (KindAt(folder, name) != EntryKind::kRegular) return std::string();
    // O_NONBLOCK: whatever took the name since it was looked at never stalls the
    // start-up; it is looked at again once open.
    const cFileDescriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<uint64_t>(info.st_size) != size)
        return std::string();
    cSaveFingerprint fingerprint;
    std::unique_ptr<char[]> chunk(new char[kDigestChunkBytes]);
    uint64_t left = size;
    while (left > 0) {
        const ssize_t got = ::read(file.Get(), chunk.get(), kDigestChunkBytes);
        if (got < 0 && errno == EINTR) continue;
        // Shorter or longer than it was: not the file the journal means.
        if (got <= 0 || static_cast<uint64_t>(got) > left) return std::string();
        fingerprint.Add(chunk.get(), static_cast<size_t>(got));
        left -= static_cast<uint64_t>(got);
    }
    return fingerprint.Text();
}

bool EndsWith(const std::string& name, const std::string& ending)
{
    return name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

FormatArg Count(size_t count) { return FormatArg::FromInt(static_cast<int32_t>(count)); }

// "done of all", for a log line that has two other arguments.
std::string PartOf(size_t done, size_t all) { return FormatToString("%i of %i", Count(done), Count(all)); }

}  // namespace

cSaveFolderMender::cSaveFolderMender(cRealFolderTree& folders, const std::string& folder,
                                     const std::string& journalName, const std::string& token, RenameAtCall rename)
    : folders_(folders), folder_(folder), journalName_(journalName), token_(token), rename_(rename)
{
}

std::string cSaveFolderMender::Temporary(const Place& place) const
{
    return place.name + cSaveJournal::kTemporaryMark + token_;
}

std::string cSaveFolderMender::Backup(const Place& place) const
{
    return place.name + cSaveJournal::kBackupMark + token_;
}

bool cSaveFolderMender::FindPlaces(const SaveJournalRecord& journal)
{
    places_.clear();
    for (const SavedFile& file : journal.files) {
        const size_t slash = file.name.rfind('/');
        Place place;
        place.path = file.name;
        place.below = slash != std::string::npos;
        place.name = place.below ? file.name.substr(slash + 1) : file.name;
        std::string stop;
        const cRealFolderTree::Reached reached =
            folders_.Reach(place.below ? file.name.substr(0, slash) : std::string(), place.folder, stop);
        // A folder that is gone holds none of the save's files: as before the save.
        if (reached != cRealFolderTree::Reached::kFolder && reached != cRealFolderTree::Reached::kMissing) {
            const char* why = reached == cRealFolderTree::Reached::kLink        ? "is a link"
                              : reached == cRealFolderTree::Reached::kNotFolder ? "is not a folder"
                                                                                : "cannot be opened";
            const std::string stopped = GamePath(stop) + " " + why;
            LogWrite(kSender, kError,
                     "Unfinished save %s not mended: %s, and no file of a save is reached through it; the journal "
                     "and the save's files are kept as they are",
                     FormatArg::FromString(GamePath(journalName_)), FormatArg::FromString(stopped));
            return false;
        }
        places_.push_back(place);
    }
    return true;
}

bool cSaveFolderMender::Mend(const SaveJournalRecord& journal)
{
    const std::string journalPath = GamePath(journalName_);
    if (journal.files.empty()) {
        LogWrite(kSender, kWarning, "Unfinished save %s stopped before it wrote any file: nothing to mend",
                 FormatArg::FromString(journalPath));
        places_.clear();
        return true;
    }
    if (!FindPlaces(journal)) return false;
    if (!journal.replacing) {
        LogWrite(kSender, kWarning, "Unfinished save %s stopped before any file was replaced; old files kept: %i",
                 FormatArg::FromString(journalPath), Count(journal.files.size()));
        return true;
    }
    std::vector<bool> replaced;
    size_t replacedCount = 0;
    for (size_t i = 0; i < journal.files.size(); ++i) {
        const SavedFile& file = journal.files[i];
        replaced.push_back(FingerprintAt(places_[i].folder, places_[i].name, file.size) == file.fingerprint);
        replacedCount += replaced.back() ? 1 : 0;
    }
    if (replacedCount == journal.files.size()) {
        LogWrite(kSender, kWarning, "Unfinished save %s had replaced every file; saved files kept: %i",
                 FormatArg::FromString(journalPath), Count(replacedCount));
        return true;
    }
    if (CanPutBack(journal, replaced)) {
        const size_t putBack = PutBack(journal, replaced);
        if (putBack < replacedCount) {
            LogWrite(kSender, kError,
                     "Unfinished save %s put back only in part; files restored: %s; the journal and the files "
                     "not restored yet are kept for the next start",
                     FormatArg::FromString(journalPath), FormatArg::FromString(PartOf(putBack, replacedCount)));
            return false;
        }
        LogWrite(kSender, kWarning, "Unfinished save %s put back as it was; files restored: %i",
                 FormatArg::FromString(journalPath), Count(replacedCount));
        return true;
    }
    if (CanFinish(journal, replaced)) {
        const size_t toReplace = journal.files.size() - replacedCount;
        const size_t finished = Finish(journal, replaced);
        if (finished < toReplace) {
            LogWrite(kSender, kError,
                     "Unfinished save %s finished only in part; files replaced now: %s; the journal and the files "
                     "not replaced yet are kept for the next start",
                     FormatArg::FromString(journalPath), FormatArg::FromString(PartOf(finished, toReplace)));
            return false;
        }
        LogWrite(kSender, kWarning, "Unfinished save %s finished; files replaced now: %i",
                 FormatArg::FromString(journalPath), Count(toReplace));
        return true;
    }
    return Unmended();
}

bool cSaveFolderMender::Unmended() const
{
    LogWrite(kSender, kError, "Unfinished save %s could not be mended: its files and journal are kept",
             FormatArg::FromString(GamePath(journalName_)));
    return false;
}

bool cSaveFolderMender::CanPutBack(const SaveJournalRecord& journal, const std::vector<bool>& replaced) const
{
    // Each file replaced has its old one under the backup name, or had none.
    for (size_t i = 0; i < journal.files.size(); ++i) {
        const SavedFile& file = journal.files[i];
        const bool hadNone = file.oldKnown && !file.oldKept;
        if (replaced[i] && !hadNone && KindAt(places_[i].folder, Backup(places_[i])) != EntryKind::kRegular)
            return false;
    }
    return true;
}

size_t cSaveFolderMender::PutBack(const SaveJournalRecord& journal, const std::vector<bool>& replaced) const
{
    size_t done = 0;
    for (size_t i = 0; i < journal.files.size(); ++i) {
        if (!replaced[i]) continue;
        const Place& place = places_[i];
        const bool hadNone = journal.files[i].oldKnown && !journal.files[i].oldKept;
        const bool back = hadNone ? ::unlinkat(place.folder, place.name.c_str(), 0) == 0
                                  : rename_(place.folder, Backup(place).c_str(), place.folder, place.name.c_str()) == 0;
        if (!back) {
            LogWrite(kSender, kError, "File %s could not be put back as it was",
                     FormatArg::FromString(GamePath(place.path)));
            return done;
        }
        ++done;
    }
    return done;
}

bool cSaveFolderMender::CanFinish(const SaveJournalRecord& journal, const std::vector<bool>& replaced) const
{
    // Each file not replaced yet has its new bytes whole under the temporary name,
    // and its own name holds a file or nothing, as when the save began: a save
    // never replaces a link or a folder.
    for (size_t i = 0; i < journal.files.size(); ++i) {
        if (replaced[i]) continue;
        const SavedFile& file = journal.files[i];
        if (FingerprintAt(places_[i].folder, Temporary(places_[i]), file.size) != file.fingerprint) return false;
        if (KindAt(places_[i].folder, places_[i].name) == EntryKind::kOther) return false;
    }
    return true;
}

size_t cSaveFolderMender::Finish(const SaveJournalRecord& journal, const std::vector<bool>& replaced) const
{
    size_t done = 0;
    for (size_t i = 0; i < journal.files.size(); ++i) {
        if (replaced[i]) continue;
        const Place& place = places_[i];
        if (rename_(place.folder, Temporary(place).c_str(), place.folder, place.name.c_str()) != 0) {
            LogWrite(kSender, kError, "File %s could not be replaced by its saved bytes",
                     FormatArg::FromString(GamePath(place.path)));
            return done;
        }
        ++done;
    }
    return done;
}

void cSaveFolderMender::RemoveIfOwn(int folder, const std::string& name, const std::string& path) const
{
    if (KindAt(folder, name) != EntryKind::kRegular) return;
    if (::unlinkat(folder, name.c_str(), 0) != 0) {
        LogWrite(kSender, kWarning, "File %s left by an unfinished save could not be removed",
                 FormatArg::FromString(GamePath(path)));
        return;
    }
    LogWrite(kSender, kWarning, "File %s left by an unfinished save removed", FormatArg::FromString(GamePath(path)));
}

void cSaveFolderMender::RemoveOwnFiles()
{
    // The journal's own folder is listed: a journal of an earlier version named a
    // file only once its temporary was written, so a crash in between left a
    // temporary that the journal does not name.
    const std::string endings[] = {std::string(cSaveJournal::kTemporaryMark) + token_,
                                   std::string(cSaveJournal::kBackupMark) + token_};
    const int top = folders_.Top();
    for (const std::string& name : folders_.ListTop()) {
        if (EndsWith(name, endings[0]) || EndsWith(name, endings[1])) RemoveIfOwn(top, name, name);
    }
    // Below it, the temporary and the backup of each file named there: nothing
    // else in those folders is the save's.
    for (const Place& place : places_) {
        if (!place.below || place.folder < 0) continue;
        const std::string folderPath = place.path.substr(0, place.path.size() - place.name.size());
        RemoveIfOwn(place.folder, Temporary(place), folderPath + Temporary(place));
        RemoveIfOwn(place.folder, Backup(place), folderPath + Backup(place));
    }
    if (::unlinkat(top, journalName_.c_str(), 0) == 0)
        LogWrite(kSender, kWarning, "Journal %s of the unfinished save removed",
                 FormatArg::FromString(GamePath(journalName_)));
    else
        LogWrite(kSender, kWarning, "Journal %s of the unfinished save could not be removed",
                 FormatArg::FromString(GamePath(journalName_)));
}

}  // namespace vrk
