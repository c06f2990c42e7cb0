// cReplacingGroup: all-or-nothing replacement of several files, with backups kept
// and a journal written until every file was replaced.
#include "engine/files/replacing_group.h"

#include <utility>

#include "engine/files/file_system.h"
#include "engine/files/path_record.h"
#include "engine/files/path_split.h"
#include "engine/log/log.h"

namespace vrk {
namespace {

const char* const kSender = "File";
const char* const kWarning = "^5";
constexpr int kWritten = 0;
constexpr int kNotWritten = 2;

// The folder of a system path ("." for a bare name, "/" for the root).
std::string FolderOf(const std::string& systemPath)
{
    const size_t slash = systemPath.rfind(kPathSeparator);
    return slash == std::string::npos ? "." : systemPath.substr(0, slash == 0 ? 1 : slash);
}

// The system path of a folder, without a separator at its end.
std::string SystemFolder(const std::string& folder)
{
    std::string systemFolder = ToSystemPath(PathRecord(folder).path);
    while (systemFolder.size() > 1 && systemFolder.back() == kPathSeparator) systemFolder.pop_back();
    return systemFolder;
}

// The path of a file from a folder (both system paths); empty when the file does
// not lie in it or below it.
std::string NameBelow(const std::string& folder, const std::string& systemPath)
{
    // A bare name's folder is the current one, where every relative path starts.
    const std::string start = folder == "/" ? folder : folder == "." ? std::string() : folder + kPathSeparator;
    if (systemPath.compare(0, start.size(), start) != 0) return std::string();
    const std::string name = systemPath.substr(start.size());
    return cSaveJournal::IsSavedName(name) ? name : std::string();
}

}  // namespace

int WriteFileReplacing(const std::string& path, const void* data, size_t size, SaveStepHook stepHook)
{
    cReplacingGroup group(&RenameFile, stepHook);
    const int added = group.Add(path, data, size);
    return added == kWritten ? group.Commit() : added;
}

cReplacingGroup::~cReplacingGroup() { Abandon(); }

void cReplacingGroup::Step()
{
    ++steps_;
    if (stepHook_ != nullptr) stepHook_(steps_);
}

void cReplacingGroup::Abandon()
{
    files_.clear();
    journal_.Finish();
}

void cReplacingGroup::SetJournalFolder(const std::string& folder)
{
    if (files_.empty()) journalFolder_ = SystemFolder(folder);
}

int cReplacingGroup::Add(const std::string& path, const void* data, size_t size)
{
    const PathRecord target(path);
    if (target.IsEmpty()) return kNotWritten;
    // What cannot be written at all is refused before the save begins.
    if (cPendingWrite::CheckTarget(path) != kWritten) return kNotWritten;
    const std::string systemPath = ToSystemPath(target.path);
    if (journalFolder_.empty()) journalFolder_ = FolderOf(systemPath);
    const std::string name = NameBelow(journalFolder_, systemPath);
    if (name.empty()) {
        LogWrite(kSender, kWarning, "File %s not written: not in the folder of the files saved with it",
                 FormatArg::FromString(path));
        return kNotWritten;
    }
    // A file whose folder is gone could only fail the whole save at its commit.
    if (!IsFolder(FolderOf(systemPath))) {
        LogWrite(kSender, kWarning, "File %s not written: its folder is missing", FormatArg::FromString(path));
        return kNotWritten;
    }
    const char* bytes = static_cast<const char*>(data);
    files_.push_back(File{path, name, std::string(bytes, bytes + size), cPendingWrite()});
    return kWritten;
}

bool cReplacingGroup::WriteJournalAndTemporaries()
{
    if (!journal_.Begin(journalFolder_)) {
        LogWrite(kSender, kWarning, "File %s not written: no journal for the save",
                 FormatArg::FromString(files_.front().path));
        return false;
    }
    // Every file is named before any of its temporaries is made, so that the
    // next start finds them in whichever folder a crash left them.
    for (const File& file : files_) journal_.AddFile(file.name, file.bytes.data(), file.bytes.size());
    if (!journal_.Flush()) {
        LogWrite(kSender, kWarning, "File %s not written: the save's journal could not be written",
                 FormatArg::FromString(files_.front().path));
        return false;
    }
    Step();
    for (File& file : files_) {
        if (file.write.Prepare(file.path, file.bytes.data(), file.bytes.size(), journal_.Token()) != kWritten)
            return false;
        Step();
    }
    return true;
}

bool cReplacingGroup::KeepBackupsAndMark()
{
    // Every backup before the first rename: a backup that cannot be made stops the
    // group while nothing is replaced yet.
    for (File& file : files_) {
        if (file.write.KeepBackup() != kWritten) return false;
        journal_.AddOldFile(file.name, file.write.HasBackup());
        Step();
    }
    journal_.MarkReplacing();
    if (!journal_.Flush()) {
        LogWrite(kSender, kWarning, "Files not written: the save's journal could not be written");
        return false;
    }
    Step();
    return true;
}

int cReplacingGroup::Commit()
{
    if (files_.empty()) {
        Abandon();
        return kWritten;
    }
    if (!WriteJournalAndTemporaries() || !KeepBackupsAndMark()) {
        Abandon();
        return kNotWritten;
    }
    for (size_t k = 0; k < files_.size(); ++k) {
        if (files_[k].write.Commit(rename_) == kWritten) {
            Step();
            continue;
        }
        bool allBack = true;
        for (size_t j = k; j-- > 0;) allBack = files_[j].write.PutBack(rename_) == kWritten && allBack;
        if (!allBack) {
            // The backups that could not go back are the only old copies: they
            // stay, and so does the journal that names them.
            LogWrite(kSender, "^4", "The save's journal %s is kept: the next start puts the files back",
                     FormatArg::FromString(journal_.Folder() + "/" + cSaveJournal::kJournalPrefix + journal_.Token()));
            files_.clear();
            journal_.Keep();
            return kNotWritten;
        }
        if (k > 0)
            LogWrite(kSender, kWarning, "The %i files replaced before it are back as they were",
                     FormatArg::FromInt(static_cast<int32_t>(k)));
        Abandon();
        return kNotWritten;
    }
    for (File& file : files_) {
        file.write.DropBackup();
        Step();
    }
    files_.clear();
    journal_.Finish();
    Step();
    return kWritten;
}

}  // namespace vrk
