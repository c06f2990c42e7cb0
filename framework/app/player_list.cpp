// PlayerList: the profile list file, logon, adding and deleting profiles.
#include "framework/app/player_list.h"

#include <utility>
#include <vector>

#include "engine/files/byte_stream.h"
#include "engine/files/file_system.h"
#include "engine/files/replacing_group.h"
#include "engine/log/log.h"
#include "framework/app/player_base.h"
#include "framework/app/profile_id.h"
#include "framework/app/profile_reader.h"
#include "framework/app/profile_recovery.h"

namespace {

// The log sender name for every message from the profile list.
constexpr const char* kSender = "cMiddle";
constexpr const char* kText = "^6";
constexpr const char* kWarning = "^5";
constexpr const char* kError = "^4";
// The result LoadFromFile gives on success.
constexpr int kLoaded = 0;
// A progress value at or above this counts as unlocked.
constexpr float kUnlocked = 1.0f;
// An entry of the list is two strings of at least their two length bytes.
constexpr size_t kMinEntryBytes = 4;
// Recovered profiles named one by one in the log; the count covers the rest.
constexpr size_t kMaxRecoveryLines = 20;

using vrk::FormatArg;

}  // namespace

PlayerList::PlayerList(PlayerFactory factory, CountsSource counts)
    : factory_(std::move(factory)), counts_(std::move(counts))
{
}

PlayerList::~PlayerList() = default;

// Without a counts source, every count is 0, so new profiles get empty vectors and no levels.
PlayerList::Counts PlayerList::GetCounts() const { return counts_ ? counts_() : Counts{}; }

bool PlayerList::ReadPlayerList(std::string& activeId)
{
    // The id is cleared first, so any false return that does not rebuild the list leaves it empty.
    activeId.clear();
    vrk::cByteStream stream;
    if (stream.LoadFromFile(kProfileListFile) != kLoaded) {
        // Nothing there is a first start; a file there that gives no bytes is a
        // list that was lost, most likely by a write cut short.
        if (!vrk::FileExists(kProfileListFile)) return false;
        vrk::LogWrite(kSender, kWarning, "Profile list %s is empty or cannot be read; it is not used",
                      FormatArg::FromText(kProfileListFile));
        // The damaged file is kept as "info.dat.bad" before the list is rebuilt from the folders.
        stream.SaveToFile(std::string(kProfileListFile) + kDamagedFileSuffix);
        RecoverPlayerList(activeId);
        return false;
    }

    ProfileReader reader(stream.Bytes());
    // The layout is the next number, an entry count, count pairs of id and name, then the active
    // id.
    const uint32_t nextNumber = reader.ReadInt32();
    uint32_t count = 0;
    bool intact = reader.ReadCount(count, kMinEntryBytes);
    // Entries go into a local map, so a file damaged partway leaves players_ untouched. When the
    // same id appears twice in the file, the later name wins.
    std::map<std::string, std::string> entries;
    int32_t refused = 0;
    for (uint32_t i = 0; intact && i < count; ++i) {
        std::string id;
        std::string name;
        intact = reader.ReadString(id) && reader.ReadString(name);
        if (!intact) break;
        // A malformed id only skips its entry; the rest of the file is still read.
        if (IsValidProfileId(id))
            entries[id] = std::move(name);
        else
            ++refused;
    }
    std::string storedActive;
    intact = intact && reader.ReadString(storedActive);
    if (!intact) {
        vrk::LogWrite(kSender, kWarning, "Profile list %s is damaged; it is not used",
                      FormatArg::FromText(kProfileListFile));
        stream.SaveToFile(std::string(kProfileListFile) + kDamagedFileSuffix);
        RecoverPlayerList(activeId);
        return false;
    }

    // One line for all of them: a hostile list may hold thousands.
    if (refused > 0)
        vrk::LogWrite(kSender, kWarning, "Profile list: %i entries with a malformed id skipped",
                      FormatArg::FromInt(refused));
    // Members change only after the whole file has parsed. Listed ids missing from the file are
    // kept.
    nextProfileNumber_ = nextNumber;
    for (auto& [id, name] : entries) players_[id] = std::move(name);
    // A malformed stored active id is dropped, but the list itself is still used and true is
    // returned.
    if (!storedActive.empty() && !IsValidProfileId(storedActive)) {
        vrk::LogWrite(kSender, kWarning, "Profile id '%s' refused", FormatArg::FromString(storedActive));
        storedActive.clear();
    }
    activeId = std::move(storedActive);
    return true;
}

void PlayerList::RecoverPlayerList(std::string& activeId)
{
    const std::vector<FoundProfile> found = FindProfileFolders();
    // With no folders, the list stays as it was and activeId stays empty.
    if (found.empty()) {
        vrk::LogWrite(kSender, kWarning, "No profile folders to rebuild the profile list from");
        return;
    }
    for (size_t i = 0; i < found.size(); ++i) {
        const FoundProfile& profile = found[i];
        players_[profile.id] = profile.name;
        // Past every recovered id, so a new profile never takes one of their numbers.
        if (profile.number >= nextProfileNumber_) nextProfileNumber_ = profile.number + 1;
        if (i < kMaxRecoveryLines)
            vrk::LogWrite(kSender, kWarning, "Recovered profile '%s' named '%s'", FormatArg::FromString(profile.id),
                          FormatArg::FromString(profile.name));
    }
    // LastSavedProfile is only reached with at least one profile found.
    activeId = LastSavedProfile(found)->id;
    vrk::LogWrite(kSender, kWarning, "Profile list rebuilt from %i profile folders; '%s' was saved last",
                  FormatArg::FromInt(static_cast<int32_t>(found.size())), FormatArg::FromString(activeId));
}

int32_t PlayerList::SavePlayerList()
{
    vrk::cReplacingGroup save;
    // Commit runs only when the list was accepted; the result is 0 either way.
    if (AddListToSave(save)) save.Commit();
    return 0;
}

bool PlayerList::AddListToSave(vrk::cReplacingGroup& save) const
{
    vrk::cByteStream stream;
    stream.WriteInt32(nextProfileNumber_);
    // The map is walked in id order, so the file stores the entries sorted by id.
    stream.WriteInt32(static_cast<uint32_t>(players_.size()));
    for (const auto& [id, name] : players_) {
        stream.WriteString(id);
        stream.WriteString(name);
    }
    // With no one logged on, an empty active id is written, and ReadPlayerList gives it back as
    // empty.
    stream.WriteString(activePlayer_ ? activePlayer_->GetId() : std::string());
    return save.Add(kProfileListFile, stream.Bytes().data(), stream.Bytes().size()) == 0;
}

std::string PlayerList::AddPlayer(const std::string& name)
{
    // An empty id makes the profile's constructor call AddNewProfile, which enters the id with an
    // empty name; SetName then names the entry. If no number is left, the id stays empty, SetName
    // enters nothing, Save writes nothing, and the empty id is returned.
    std::unique_ptr<cPlayerBase> player = factory_ ? factory_(std::string()) : nullptr;
    if (!player) return std::string();
    player->SetName(name);
    player->Save();
    const std::string id = player->GetId();
    // The new profile object is released; only the active profile is kept as an object.
    player.reset();
    SavePlayerList();
    return id;
}

int32_t PlayerList::DeletePlayer(const std::string& id)
{
    // These checks run in a fixed order: no active player, then the active id, then an unlisted or
    // malformed id.
    if (!activePlayer_) {
        vrk::LogWrite(kSender, kText, "Active player not found. Delete '%s' canceled.", FormatArg::FromString(id));
        return kDeleteNoActivePlayer;
    }
    if (id == activePlayer_->GetId()) {
        vrk::LogWrite(kSender, kText, "Can't delete active player: %s", FormatArg::FromString(id));
        return kDeleteActivePlayer;
    }
    // Only a listed, well-formed id names a folder that may be removed.
    if (!IsValidProfileId(id) || players_.count(id) == 0) {
        vrk::LogWrite(kSender, kWarning, "Player '%s' not found. Delete canceled.", FormatArg::FromString(id));
        return kDeleteUnknownPlayer;
    }
    // Named without the trailing "/": a profile folder that is a link goes as a link.
    if (!vrk::RemoveFolderTree(vrk::PathRecord(kProfileRoot + id)))
        vrk::LogWrite(kSender, kWarning, "Folder of player '%s' not removed", FormatArg::FromString(id));
    // The entry is erased and the list saved even when the folder could not be removed.
    players_.erase(id);
    SavePlayerList();
    vrk::LogWrite(kSender, kText, "Player '%s' is deleted", FormatArg::FromString(id));
    return kPlayerDeleted;
}

int32_t PlayerList::LogonPlayer(const std::string& id)
{
    // An empty id is allowed here and makes a new profile.
    if (!id.empty() && !IsValidProfileId(id)) {
        vrk::LogWrite(kSender, kWarning, "Profile id '%s' refused", FormatArg::FromString(id));
        return kLogonRefused;
    }
    // Logging on the id already active neither saves nor reloads it.
    if (activePlayer_ && activePlayer_->GetId() == id) return kPlayerLoggedOn;
    if (activePlayer_) {
        vrk::LogWrite(kSender, kText, "Logoff player with id '%s'", FormatArg::FromString(activePlayer_->GetId()));
        // The leaving profile is saved before it is dropped, so its progress reaches its file.
        activePlayer_->Save();
        activePlayer_.reset();
    }
    // If the factory gives nothing, no profile stays logged on, because the previous one is
    // already gone.
    activePlayer_ = factory_ ? factory_(id) : nullptr;
    if (!activePlayer_) {
        vrk::LogWrite(kSender, kError, "Player with id '%s' not created", FormatArg::FromString(id));
        return kLogonRefused;
    }
    // A damaged file has been kept as ".bad" and the fresh profile is used; the result is not
    // checked.
    activePlayer_->Load();  // a missing file leaves a fresh profile
    vrk::LogWrite(kSender, kText, "Logon player with id '%s'", FormatArg::FromString(activePlayer_->GetId()));
    return kPlayerLoggedOn;
}

std::string PlayerList::GetPlayerFolder(const std::string& id)
{
    // An empty id gives an empty folder without a log line, while a malformed id is logged.
    if (id.empty()) return std::string();
    if (!IsValidProfileId(id)) {
        vrk::LogWrite(kSender, kWarning, "Profile id '%s' refused", FormatArg::FromString(id));
        return std::string();
    }
    // The trailing "/" lets GetFilePath append the file name directly.
    return kProfileRoot + id + "/";
}

std::string PlayerList::FindPlayerByName(const std::string& name) const
{
    // The map is ordered, so the first match is the smallest id with that name.
    for (const auto& [id, playerName] : players_)
        if (playerName == name) return id;
    return std::string();
}

bool PlayerList::UnlockAchievement(size_t index)
{
    if (!activePlayer_) return false;
    cPlayerBase& player = *activePlayer_;
    if (index >= player.achievementProgress.size()) return false;
    if (player.achievementProgress[index] >= kUnlocked) return false;
    player.achievementProgress[index] = kUnlocked;
    // Load may replace the flags with a vector of another size, so the index is checked again
    // here.
    if (index < player.achievementNewFlags.size()) player.achievementNewFlags[index] = 1;
    return true;
}

std::string PlayerList::AddNewProfile()
{
    // A stale list may still name a number whose profile exists on disk; never
    // hand out an id that is listed or whose folder is there.
    for (uint32_t tried = 0; tried <= kMaxProfileNumber; ++tried) {
        if (nextProfileNumber_ > kMaxProfileNumber) nextProfileNumber_ = 0;
        const std::string id = MakeProfileId(nextProfileNumber_++);
        if (players_.count(id) != 0 || vrk::FileExists(kProfileRoot + id)) continue;
        players_[id] = std::string();
        return id;
    }
    vrk::LogWrite(kSender, kError, "No profile number left");
    return std::string();
}

void PlayerList::SetPlayerName(const std::string& id, const std::string& name)
{
    // A malformed id is ignored without a log line.
    if (IsValidProfileId(id)) players_[id] = name;
}
