// cReplacingGroup: several whole files replaced together, so that they end all old
// or all new. The files may lie in several folders: the group's journal
// (cSaveJournal) lies in one folder, and every file in it or in a folder below it.
// Add only takes the bytes; Commit makes the journal with a line for each file,
// writes each file to a temporary beside it, gives each old file a backup name,
// marks the journal and renames the temporaries over the files; when one rename
// fails it puts the files already replaced back as they were. Backups and journal
// go only once every rename succeeded (or every file is back). A crash at any step
// leaves the journal, from which RecoverUnfinishedSaves mends the files at the next
// start. The journal's lines go to the disk in two flushes, whatever the number of
// files: a save of n files flushes n + 3 times (its n files, the journal twice,
// the journal's folder once).
// A single file is written the same way, as a group of one (WriteFileReplacing),
// so that no write of the game leaves a temporary that no journal names.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/files/replacing_write.h"
#include "engine/files/save_journal.h"

namespace vrk {

// Called after each step of a group save that changes the disk (journal made,
// each file written, each backup made, journal marked, each rename, each backup
// dropped, journal removed), with the step's number from 1; a test stops the save
// there as a crash would.
using SaveStepHook = void (*)(int step);

// 0 on success; 2 when the file cannot be written (path inside a ZIP archive, a
// link or a folder at NAME, folder missing, disk full, ...). A failure leaves NAME
// untouched and nothing of the save behind. The file gets kFileMode.
int WriteFileReplacing(const std::string& path, const void* data, size_t size, SaveStepHook stepHook = nullptr);

class cReplacingGroup {
public:
    explicit cReplacingGroup(RenameCall rename = &RenameFile, SaveStepHook stepHook = nullptr)
        : rename_(rename), stepHook_(stepHook)
    {
    }
    // Files added but never committed are removed, and so is the journal.
    ~cReplacingGroup();
    cReplacingGroup(const cReplacingGroup&) = delete;
    cReplacingGroup& operator=(const cReplacingGroup&) = delete;

    // The folder (a game path) that keeps the journal; set before the first Add.
    // Without it the journal goes to the folder of the first file added.
    void SetJournalFolder(const std::string& folder);
    // Takes a copy of the bytes for path; nothing is written before Commit. 0, or
    // 2 (logged, nothing taken) for a path that cannot be written (see
    // WriteFileReplacing) or that lies outside the journal's folder.
    int Add(const std::string& path, const void* data, size_t size);
    // 0 when every file added was replaced. 2 (logged) when none was: the journal
    // or a temporary could not be written, no backup could be made, or a rename
    // failed and the files replaced before it were put back. A file that could not
    // be put back is logged as an error and keeps its backup and the journal, for
    // the next start-up to put it back.
    int Commit();
    size_t Count() const { return files_.size(); }

private:
    struct File {
        std::string path;   // as the caller gave it
        std::string name;   // from the journal's folder, as the journal names it
        std::string bytes;  // the new contents
        cPendingWrite write;
    };

    void Step();
    // The journal with a line for every file, and then every temporary.
    bool WriteJournalAndTemporaries();
    // Every backup, then the mark; false (nothing replaced) when one failed.
    bool KeepBackupsAndMark();
    // Temporaries and backups first, the journal last: a stop in between still
    // finds the journal that names what is left.
    void Abandon();

    RenameCall rename_;
    SaveStepHook stepHook_;
    int steps_ = 0;
    std::string journalFolder_;  // a system path; empty until set or the first Add
    cSaveJournal journal_;
    std::vector<File> files_;
};

}  // namespace vrk
