// cMiddle::SaveSettings and the text of the settings file.
#include "framework/app/middle_settings.h"

#include "engine/files/replacing_group.h"
#include "engine/platform/change_locale.h"
#include "engine/platform/game_core.h"
#include "engine/platform/shell_state.h"
#include "engine/sound/sound_manager.h"
#include "engine/text/text_format.h"
#include "framework/app/middle.h"
#include "framework/app/player_base.h"

namespace {

constexpr const char* kSettingsFormat =
    "runWindowed=%s\nsoundVolume=%f\nmusicVolume=%f\ncurrentLocale='%s'\n";
constexpr int32_t kFullScreenMode = 1;

}  // namespace

std::string FormatSettingsText(bool windowed, float soundVolume, float musicVolume,
                               const std::string& localeName)
{
    const std::string locale = vrk::IsSafeLocaleName(localeName) ? localeName : std::string();
    return vrk::FormatToString(kSettingsFormat, vrk::FormatArg::FromText(windowed ? "true" : "false"),
                               vrk::FormatArg::FromReal(soundVolume), vrk::FormatArg::FromReal(musicVolume),
                               vrk::FormatArg::FromString(locale));
}

void cMiddle::SaveSettings()
{
    // One save for the three files, with its journal in the data folder above
    // them: each flush to the disk costs a frame at a level's end, and a save of
    // one journal flushes far fewer times than three saves.
    vrk::cReplacingGroup save(&vrk::RenameFile, settingsSaveStepHook_);
    save.SetJournalFolder(kDataFolder);
    if (cPlayerBase* player = players_->GetActivePlayer()) {
        player->AddToSave(save);
        players_->AddListToSave(save);
    }
    // The sound manager reads volumes past full as silence, as the file wants them.
    const float soundVolume = vrk::GetSoundVolume();
    const float musicVolume = vrk::GetMusicVolume();
    const bool windowed = vrk::Shell().fullScreen != kFullScreenMode;
    const vrk::cGame* game = vrk::GetGame();
    const std::string locale = game ? game->localeName : std::string();
    const std::string text = FormatSettingsText(windowed, soundVolume, musicVolume, locale);
    // A failed write is logged by the file system only: the next start simply
    // uses the files as they were.
    save.Add(kSettingsPath, text.data(), text.size());
    save.Commit();
}
