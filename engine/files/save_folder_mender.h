// cSaveFolderMender: mends what one unfinished save left, from its journal: puts
// every file back as it was or, when that is not possible, finishes the save, and
// then removes the save's own files and the journal. Every file is reached through
// the folder's cRealFolderTree: a journal naming a file behind a link, or below
// something that is no folder, is not mended at all.
#pragma once
#include <string>
#include <vector>

#include "engine/files/real_folder_tree.h"
#include "engine/files/save_journal_record.h"
#include "engine/files/save_recovery.h"

namespace vrk {

class cSaveFolderMender {
public:
    // folder is the game path of the journal's folder, for the log.
    cSaveFolderMender(cRealFolderTree& folders, const std::string& folder, const std::string& journalName,
                      const std::string& token, RenameAtCall rename);

    // True when the save is mended (or needed nothing); false (logged as an error)
    // when the journal must stay for the next start: nothing was done, or only a
    // part, and the log says which.
    bool Mend(const SaveJournalRecord& journal);
    // After Mend returned true: the regular files "NAME.tmp.TOKEN" and
    // "NAME.old.TOKEN" of the save's token in the journal's folder, and those of
    // each file it names in a folder below; then the journal.
    void RemoveOwnFiles();

private:
    // Where a named file lies: its folder's descriptor (-1 when the folder is not
    // there, so neither is the file) and its own name in that folder.
    struct Place {
        int folder = -1;
        std::string name;
        std::string path;  // from the journal's folder
        bool below = false;
    };

    bool FindPlaces(const SaveJournalRecord& journal);
    bool CanPutBack(const SaveJournalRecord& journal, const std::vector<bool>& replaced) const;
    // The number of files put back, or replaced, before the first that failed.
    size_t PutBack(const SaveJournalRecord& journal, const std::vector<bool>& replaced) const;
    bool CanFinish(const SaveJournalRecord& journal, const std::vector<bool>& replaced) const;
    size_t Finish(const SaveJournalRecord& journal, const std::vector<bool>& replaced) const;
    void RemoveIfOwn(int folder, const std::string& name, const std::string& path) const;
    bool Unmended() const;

    std::string Temporary(const Place& place) const;
    std::string Backup(const Place& place) const;
    std::string GamePath(const std::string& path) const { return folder_ + "/" + path; }

    cRealFolderTree& folders_;
    std::string folder_;
    std::string journalName_;
    std::string token_;
    RenameAtCall rename_;
    std::vector<Place> places_;  // one for each file of the journal, in its order
};

}  // namespace vrk
