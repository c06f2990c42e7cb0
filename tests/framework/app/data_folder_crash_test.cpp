// A settings, profile list or profile write stopped after each of its steps, as a
// crash would stop it, then the next start-up: each file is old or new and whole,
// nothing of the write is left in any folder the game writes, and the user's
// files of look-alike names are kept. The same for the save of all three at a
// level's end and at exit, which leaves them all old or all new.
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/replacing_group.h"
#include "engine/platform/shell_state.h"
#include "tests/framework/app/middle_test_support.h"
#include "tests/framework/app/profile_test_support.h"
#include "tests/support/stopped_save.h"

namespace {

// Journal made, file written, backup made, journal marked, rename, backup dropped,
// journal removed.
constexpr int kSteps = 7;
constexpr int kRenameStep = 5;

const char* const kWrittenFiles[] = {"conf/settings.lua", "profile/info.dat", "profile/plr001/middle.dat"};
const std::pair<const char*, const char*> kUserFiles[] = {
    {"conf/settings.lua.tmp.Ab12Cd", "a temporary no journal names"},
    {"conf/save-journal.mynote", "my notes"},
    {"profile/info.dat.old.zzzzzz", "the user's copy"},
    {"profile/plr001/middle.dat.tmp.2024ab", "the user's profile"},
    {"profile/plr001/save-journal.backup", "not a journal"},
    {"save-journal.notes", "my notes in the data folder"}};

class DataFolderCrashTest : public test::ProfileTest {
protected:
    std::string OldBytes(const std::string& file) const { return "old " + file; }
    std::string NewBytes(const std::string& file) const { return std::string(256 * 1024, 'n') + file; }

    void PutFiles()
    {
        std::filesystem::remove_all(AppFolder());
        for (const char* file : kWrittenFiles) WriteFile(AppFolder() / file, OldBytes(file));
        for (const auto& [file, bytes] : kUserFiles) WriteFile(AppFolder() / file, bytes);
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(AppFolder()))
            names.push_back(std::filesystem::relative(entry.path(), AppFolder()).string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DataFolderCrashTest, WriteStoppedAfterEachStep_StartUpLeavesTheFileWholeAndOnlyTheUsersFiles)
{
    PutFiles();
    const std::vector<std::string> namesBefore = Names();
    for (int step = 1; step <= kSteps + 1; ++step) {
        for (const std::string file : kWrittenFiles) {
            SCOPED_TRACE(file + " stopped after step " + std::to_string(step));
            PutFiles();
            const std::string bytes = NewBytes(file);
            const int exit = test::RunSaveStoppingAt(step, [&](test::StepHook hook) {
                return vrk::WriteFileReplacing("{AppPath}/" + file, bytes.data(), bytes.size(), hook) == 0;
            });
            ASSERT_EQ(exit, step <= kSteps ? test::kCrashExit : test::kSavedExit);

            // The next start-up.
            const size_t logBefore = log_.Lines().size();
            {
                test::PlainMiddle app;
                EXPECT_EQ(app.Init(), 0);
            }
            EXPECT_TRUE(ReadFile(AppFolder() / file) == (step < kRenameStep ? OldBytes(file) : bytes));
            EXPECT_EQ(Names(), namesBefore);
            for (const auto& [userFile, userBytes] : kUserFiles)
                EXPECT_EQ(ReadFile(AppFolder() / userFile), userBytes) << userFile;
            for (size_t i = logBefore; i < log_.Lines().size(); ++i)
                EXPECT_EQ(log_.Lines()[i].find("^4"), std::string::npos) << log_.Lines()[i];
        }
    }
}

// The save at a level's end and at exit: the profile, the profile list and the
// settings as one group, its journal in the data folder. Journal, three
// temporaries, three backups, the mark, three renames, three backups dropped,
// journal removed.
constexpr int kGroupSteps = 15;
constexpr int kFirstStepWithAllRenamed = 11;

class SettingsSaveCrashTest : public DataFolderCrashTest {
protected:
    // The data folder as a first save left it, and the user's files beside it.
    void PutSavedFiles()
    {
        std::filesystem::remove_all(AppFolder());
        for (const auto& [file, bytes] : kUserFiles) WriteFile(AppFolder() / file, bytes);
        vrk::Shell().fullScreen = 0;
        test::PlainMiddle app;
        app.Init();
        app.LogonPlayer("plr001");
        app.SaveSettings();
    }
    std::vector<std::string> Contents() const
    {
        std::vector<std::string> contents;
        for (const char* file : kWrittenFiles) contents.push_back(ReadFile(AppFolder() / file));
        return contents;
    }
    // The player renamed and the window mode changed: every one of the three
    // files has new bytes.
    static int SaveStoppingAt(int step)
    {
        return test::RunSaveStoppingAt(step, [](test::StepHook hook) {
            test::PlainMiddle app;
            app.Init();
            app.LogonPlayer("plr001");
            app.GetPlayerList().GetActivePlayer()->SetName("Renamed");
            vrk::Shell().fullScreen = 1;
            app.SetSettingsSaveStepHook(hook);
            app.SaveSettings();
            return true;
        });
    }
};

TEST_F(SettingsSaveCrashTest, SaveStoppedAfterEachStep_StartUpLeavesTheThreeFilesAllOldOrAllNew)
{
    PutSavedFiles();
    const std::vector<std::string> namesBefore = Names();
    const std::vector<std::string> oldContents = Contents();
    ASSERT_EQ(SaveStoppingAt(kGroupSteps + 1), test::kSavedExit);
    const std::vector<std::string> newContents = Contents();
    for (size_t i = 0; i < newContents.size(); ++i) ASSERT_NE(newContents[i], oldContents[i]) << kWrittenFiles[i];
    EXPECT_EQ(Names(), namesBefore);

    for (int step = 1; step <= kGroupSteps; ++step) {
        SCOPED_TRACE("save stopped after step " + std::to_string(step));
        PutSavedFiles();
        ASSERT_EQ(SaveStoppingAt(step), test::kCrashExit);

        // The next start-up.
        const size_t logBefore = log_.Lines().size();
        {
            test::PlainMiddle app;
            EXPECT_EQ(app.Init(), 0);
        }
        EXPECT_TRUE(Contents() == (step < kFirstStepWithAllRenamed ? oldContents : newContents));
        EXPECT_EQ(Names(), namesBefore);
        for (const auto& [userFile, userBytes] : kUserFiles)
            EXPECT_EQ(ReadFile(AppFolder() / userFile), userBytes) << userFile;
        for (size_t i = logBefore; i < log_.Lines().size(); ++i)
            EXPECT_EQ(log_.Lines()[i].find("^4"), std::string::npos) << log_.Lines()[i];
    }
}

// A profile folder the user moved elsewhere and linked back loads and saves as any
// other. A save cut while it wrote there is not mended (the start-up reaches no
// file of a save through a link): the journal and the save's temporaries and
// backups stay as they are, each file is whole, and the profile still loads.
TEST_F(SettingsSaveCrashTest, LinkedProfileFolder_LoadsAndSavesAndASaveCutThereIsKeptAsItIs)
{
    PutSavedFiles();
    const std::filesystem::path profile = AppFolder() / "profile" / "plr001";
    const std::filesystem::path elsewhere = AppFolder().parent_path() / "elsewhere";
    std::filesystem::rename(profile, elsewhere);
    std::filesystem::create_directory_symlink(elsewhere, profile);
    // Each entry of the folder elsewhere, with its bytes.
    const auto entriesElsewhere = [&] {
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(elsewhere))
            entries.push_back(entry.path().filename().string() + " " + ReadFile(entry.path()));
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    const std::vector<std::string> elsewhereBefore = entriesElsewhere();
    {
        test::PlainMiddle app;
        EXPECT_EQ(app.Init(), 0);
        ASSERT_EQ(app.LogonPlayer("plr001"), kPlayerLoggedOn);
        app.GetPlayerList().GetActivePlayer()->SetName("Linked");
        app.SaveSettings();
    }
    {
        test::PlainMiddle app;
        EXPECT_EQ(app.Init(), 0);
        ASSERT_EQ(app.LogonPlayer("plr001"), kPlayerLoggedOn);
        EXPECT_EQ(app.GetPlayerList().GetActivePlayer()->GetName(), "Linked");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(profile));
    EXPECT_EQ(entriesElsewhere().size(), elsewhereBefore.size());

    // Cut after its first rename, the profile's: the profile is new, its backup
    // and the journal stay.
    ASSERT_EQ(SaveStoppingAt(kFirstStepWithAllRenamed - 2), test::kCrashExit);
    const std::vector<std::string> namesCut = Names();
    const std::vector<std::string> elsewhereCut = entriesElsewhere();
    const std::vector<std::string> contentsCut = Contents();
    ASSERT_EQ(elsewhereCut.size(), elsewhereBefore.size() + 1);
    {
        test::PlainMiddle app;
        EXPECT_EQ(app.Init(), 0);
        ASSERT_EQ(app.LogonPlayer("plr001"), kPlayerLoggedOn);
        EXPECT_EQ(app.GetPlayerList().GetActivePlayer()->GetName(), "Renamed");
    }
    EXPECT_TRUE(log_.Contains("not mended: " + profile.string() + " is a link"));
    EXPECT_EQ(Names(), namesCut);
    EXPECT_EQ(entriesElsewhere(), elsewhereCut);
    EXPECT_TRUE(Contents() == contentsCut);
}

}  // namespace
