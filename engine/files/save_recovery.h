// Mending what a group save (cReplacingGroup) cut short by a crash left: every
// journal in a folder names the files the save replaced (in that folder or in
// folders below it), their new bytes and their backups, so the start-up can put
// every file back as it was or, when that is not possible, finish the save, and
// then remove the save's own files.
#pragma once
#include <string>

namespace vrk {

// The call that moves a file over another, each given by an open folder and a
// name in it (renameat(2)); the recovery takes another only where a test makes
// one fail.
using RenameAtCall = int (*)(int fromFolder, const char* from, int toFolder, const char* to);
int RenameFileAt(int fromFolder, const char* from, int toFolder, const char* to);

// For each journal "save-journal.??????" in the folder (a game path; links in the
// folder's own path are followed): when the renames had begun, each file already
// replaced is put back from its backup (or removed, when it was not there before);
// when a backup is missing the save is finished instead, with the temporaries that
// are still whole. Then the regular files "NAME.tmp.TOKEN" and "NAME.old.TOKEN" of
// that save (its token) go from the folder, and from each folder below it the
// temporary and the backup of each file the journal names there; the journal goes
// last. Each is logged.
// Every file below the folder is reached one real folder at a time: a journal that
// names a file behind a link (or below a file) is not mended, and it and the
// save's files are kept as they are (logged as an error), so that nothing outside
// the folder is ever read, renamed or removed. So is a journal that cannot be
// read, or one whose mending could not be done, or was done only in part (the log
// says how far). Files that only look like a save's are never touched, and a file
// with a journal's name that does not begin as a journal does is the user's: kept,
// and not logged. The number of journals done.
int RecoverUnfinishedSaves(const std::string& folder, RenameAtCall rename = &RenameFileAt);

}  // namespace vrk
