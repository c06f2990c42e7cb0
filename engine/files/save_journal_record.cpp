// Reading a save journal's lines.
#include "engine/files/save_journal_record.h"

#include <algorithm>

#include "engine/files/save_journal.h"

namespace vrk {
namespace {

// Twelve digits keep a size far below what std::stoull can hold, and twenty is as many digits as
// the largest 64-bit number has.
constexpr size_t kMaxSizeDigits = 12;
constexpr size_t kMaxDigestDigits = 20;

bool IsDigits(const std::string& text, size_t maxDigits)
{
    if (text.empty() || text.size() > maxDigits) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::vector<std::string> SplitWords(const std::string& line)
{
    // Every single space ends a word, so two spaces or a space at the end give an empty word, and
    // a NAME with a space gives more than four words; either way the line is refused.
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= line.size()) {
        const size_t space = line.find(' ', start);
        const size_t end = space == std::string::npos ? line.size() : space;
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

SavedFile* FindFile(SaveJournalRecord& journal, const std::string& name)
{
    for (SavedFile& file : journal.files)
        if (file.name == name) return &file;
    return nullptr;
}

}  // namespace

bool BeginsAsJournal(const std::string& text)
{
    // Only as many bytes as the text has are compared, so an empty text or "save jou" counts as a
    // journal's start.
    const std::string firstLine = std::string(cSaveJournal::kHeader) + "\n";
    const size_t compared = std::min(text.size(), firstLine.size());
    return text.compare(0, compared, firstLine, 0, compared) == 0;
}

bool ParseJournal(const std::string& text, SaveJournalRecord& journal)
{
    const size_t lastEnd = text.rfind('\n');
    // Cut inside its first line: the save stopped as it began, before anything else.
    if (lastEnd == std::string::npos) return std::string(cSaveJournal::kHeader).compare(0, text.size(), text) == 0;
    std::vector<std::string> lines;
    size_t start = 0;
    // Only lines ended by a line end are taken: for "save journal 1\nfile a 3 4\nrep" the cut
    // "rep" is dropped.
    while (start <= lastEnd) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.front() != cSaveJournal::kHeader) return false;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> words = SplitWords(lines[i]);
        // A "file" line is taken only before "replacing" and only once for each NAME. The journal
        // passed in should start empty, because FindFile also sees any files already in it.
        if (words.size() == 4 && words[0] == "file" && cSaveJournal::IsSavedName(words[1]) &&
            IsDigits(words[2], kMaxSizeDigits) && IsDigits(words[3], kMaxDigestDigits) &&
            FindFile(journal, words[1]) == nullptr && !journal.replacing) {
            journal.files.push_back(SavedFile{words[1], words[2] + " " + words[3], std::stoull(words[2])});
        } else if (words.size() == 2 && (words[0] == "old" || words[0] == "none") && !journal.replacing) {
            // An "old" or "none" line must name a file listed earlier, and a later line for the
            // same file overwrites the first.
            SavedFile* file = FindFile(journal, words[1]);
            if (file == nullptr) return false;
            file->oldKnown = true;
            file->oldKept = words[0] == "old";
        } else if (words.size() == 1 && words[0] == "replacing") {
            // A repeated "replacing" keeps the flag set, but any other line after it makes the
            // parse fail.
            journal.replacing = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace vrk
