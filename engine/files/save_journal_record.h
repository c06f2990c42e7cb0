// What a save journal (cSaveJournal) says, read back at the next start-up: the
// files the save replaces, what their new bytes are, whether each old file has a
// backup, and whether the renames had begun.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vrk {

struct SavedFile {
    std::string name;         // from the journal's folder, as the journal names it
    std::string fingerprint;  // "SIZE DIGEST" of the new bytes
    uint64_t size = 0;
    bool oldKnown = false;    // an "old" or "none" line was written
    bool oldKept = false;
};

struct SaveJournalRecord {
    std::vector<SavedFile> files;
    bool replacing = false;
};

// A save writes its journal's first line before anything else, in one piece: a
// file that starts otherwise (and is not that line cut short) is no save's at all,
// whatever its name.
bool BeginsAsJournal(const std::string& text);

// False when the text is not a journal as a save writes it (a NAME that
// cSaveJournal::IsSavedName refuses included). A last line without its line end
// was cut by the crash, and counts as not written.
bool ParseJournal(const std::string& text, SaveJournalRecord& journal);

}  // namespace vrk
