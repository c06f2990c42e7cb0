// cSaveJournal: the small record a group save keeps beside the files it replaces,
// so that a start-up after a crash can tell what the save was doing and mend it.
// The journal "save-journal.??????" is made before anything else of the save; its
// six random characters (the save's token) end the name of every file the save
// makes: "NAME.tmp.TOKEN" (the new bytes) and "NAME.old.TOKEN" (the old file's
// second name). Its lines:
//   "file NAME SIZE DIGEST"  a file the save replaces, and what its new bytes are;
//   "old NAME" / "none NAME" the old file has its second name, or was not there;
//   "replacing"              from here on the renames run.
// NAME is the file's path from the journal's folder: a plain name, or folder
// names and the file's name joined by "/" for a file in a folder below it.
// Lines are queued and written by Flush, each batch with one flush to the disk:
// the header and every "file" line before any file of the save is made, the "old"
// and "none" lines with "replacing" before the first rename. A last line a crash
// cut short has no line end and counts as never written.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace vrk {

class cSaveJournal {
public:
    static constexpr const char* kJournalPrefix = "save-journal.";
    static constexpr const char* kHeader = "save journal 1";
    static constexpr const char* kTemporaryMark = ".tmp.";
    static constexpr const char* kBackupMark = ".old.";
    static constexpr size_t kTokenLength = 6;
    static constexpr size_t kMaxNameLength = 255;
    static constexpr size_t kMaxPathLength = 1024;

    cSaveJournal() = default;
    // A journal still open is removed, unless Keep was called.
    ~cSaveJournal();
    cSaveJournal(const cSaveJournal&) = delete;
    cSaveJournal& operator=(const cSaveJournal&) = delete;

    // Makes a new, empty journal in the folder (a system path) and queues its
    // header. False (nothing left) when it cannot be made.
    bool Begin(const std::string& folder);
    bool IsOpen() const { return !path_.empty(); }
    const std::string& Folder() const { return folder_; }
    const std::string& Token() const { return token_; }

    // Each queues one line.
    void AddFile(const std::string& name, const void* data, size_t size);
    void AddOldFile(const std::string& name, bool kept);
    void MarkReplacing();
    // Writes the lines queued and flushes them to the disk; the first Flush also
    // flushes the folder, so the journal's name lasts before any file it names is
    // made. False when that failed.
    bool Flush();

    // The save ended, whole or put back: the journal goes.
    void Finish();
    // The save ended with files it could not put back: the journal stays for the
    // next start-up to mend them.
    void Keep();

    // What the journal records of a file's new bytes: "SIZE DIGEST" (FNV-1a, 64 bits;
    // cSaveFingerprint).
    static std::string Fingerprint(const void* data, size_t size);
    // What mkstemp puts in place of six X.
    static bool IsToken(const std::string& text);
    // "save-journal." and a token.
    static bool IsJournalName(const std::string& name);
    // A name that a save gives the files it makes itself: a journal's
    // "save-journal.TOKEN", a temporary's "NAME.tmp.TOKEN" or a backup's
    // "NAME.old.TOKEN", whatever save's TOKEN it carries.
    static bool IsSaveOwnFileName(const std::string& name);
    // A NAME a journal may give: names of at most kMaxNameLength bytes joined by
    // "/", none empty, "." or "..", so that it never leads out of the journal's
    // folder, and the last not the name of a save's own file, so that no journal
    // replaces, puts back or removes another save's journal, temporary or backup.
    static bool IsSavedName(const std::string& name);

private:
    void Queue(const std::string& line) { queued_ += line + "\n"; }

    std::string folder_;
    std::string path_;
    std::string token_;
    std::string queued_;
    int descriptor_ = -1;
    bool folderFlushed_ = false;
};

}  // namespace vrk
