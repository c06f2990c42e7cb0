// The real program, started headless on user folders that a crash left with save
// journals: the start-up reads a large file named by a journal in bounded memory,
// and the game reaches its main menu.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/game_process.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kMenuFocused = "Set focus to widget with name &#39;menu&#39;.";
const std::string kUserFolder = "data/OstrandEntertainment/tervol/Kelvara2";

// One run of the game program with its own data, runtime and home folders below
// root, waited for with wait4 so that its peak memory is known.
class GameRun {
public:
    GameRun(const fs::path& root, const std::string& binary) : root_(root), binary_(binary) {}
    ~GameRun()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    void Start()
    {
        const std::string dataHome = (root_ / "data").string();
        const std::string runtime = (root_ / "run").string();
        const std::string home = (root_ / "home").string();
        pid_ = ::fork();
        if (pid_ != 0) return;
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", "en_US.UTF-8", 1);
        ::unsetenv("KELVARA_PORT_FAIL");
        ::execl(binary_.c_str(), binary_.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }

    std::string Log() const { return test::TempFolder::Read(root_ / kUserFolder / "_log.html"); }

    // False on timeout or when the program ended first.
    bool WaitForLog(const std::string& text)
    {
        const auto deadline = test::Clock::now() + test::kStartupTimeout;
        while (test::Clock::now() < deadline) {
            if (Log().find(text) != std::string::npos) return true;
            if (Reap(WNOHANG)) return false;
            std::this_thread::sleep_for(test::kPollInterval);
        }
        return false;
    }

    // SIGTERM, then the exit code; nothing when it did not end normally in time.
    std::optional<int> Stop()
    {
        ::kill(pid_, SIGTERM);
        const auto deadline = test::Clock::now() + test::kExitTimeout;
        while (test::Clock::now() < deadline) {
            if (Reap(WNOHANG)) break;
            std::this_thread::sleep_for(test::kPollInterval);
        }
        return exitCode_;
    }

    // The program's peak resident memory in KiB, once it ended.
    long PeakKiB() const { return peakKiB_; }

private:
    bool Reap(int options)
    {
        if (pid_ <= 0) return true;
        int status = 0;
        rusage usage {};
        if (::wait4(pid_, &status, options, &usage) != pid_) return false;
        pid_ = -1;
        peakKiB_ = usage.ru_maxrss;
        if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
        return true;
    }

    fs::path root_;
    std::string binary_;
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
    long peakKiB_ = 0;
};

class SaveRecoveryStartupTest : public ::testing::Test {
protected:
    fs::path UserFolder() const { return folder_.Path() / kUserFolder; }
    std::string WriteUser(const std::string& relative, const std::string& bytes) const
    {
        return folder_.Write(kUserFolder + "/" + relative, bytes);
    }

    test::TempFolder folder_;
};

// A journal naming a file of 1 GiB (a sparse one, so that it costs no disk): its
// digest is taken while the game starts, and the game's peak memory stays near
// what the same start takes without it.
TEST_F(SaveRecoveryStartupTest, JournalNamingAFileOfOneGib_PeakMemoryStaysNearTheGamesOwn)
{
    constexpr off_t kBigFileBytes = off_t{1} << 30;
    // Half the file: the file read whole would pass it, and the sanitizers' own
    // memory varies by less from run to run.
    constexpr long kMarginKiB = 512 * 1024;

    folder_.Write("plain/" + kUserFolder + "/conf/settings.lua", "runWindowed=true\n");
    GameRun plain(folder_.Path() / "plain", test::GameBinary());
    plain.Start();
    ASSERT_TRUE(plain.WaitForLog(kMenuFocused)) << plain.Log();
    EXPECT_EQ(plain.Stop(), std::optional<int>(0));

    WriteUser("conf/settings.lua", "runWindowed=true\n");
    const std::string big = WriteUser("big.dat", "");
    ASSERT_EQ(::truncate(big.c_str(), kBigFileBytes), 0);
    // Its fingerprint says other bytes of the same size: read whole, and left as it is.
    WriteUser("save-journal.Big001", "save journal 1\nfile big.dat " + std::to_string(kBigFileBytes) +
                                         " 1\nfile b.dat 5 1\nold big.dat\nnone b.dat\nreplacing\n");
    GameRun game(folder_.Path(), test::GameBinary());
    game.Start();
    ASSERT_TRUE(game.WaitForLog(kMenuFocused)) << game.Log();
    EXPECT_EQ(game.Stop(), std::optional<int>(0));

    EXPECT_NE(game.Log().find("save-journal.Big001 put back as it was; files restored: 0"), std::string::npos);
    EXPECT_EQ(fs::file_size(big), static_cast<uintmax_t>(kBigFileBytes));
    EXPECT_FALSE(fs::exists(UserFolder() / "save-journal.Big001"));
    RecordProperty("peakKiBWithout", std::to_string(plain.PeakKiB()));
    RecordProperty("peakKiBWith", std::to_string(game.PeakKiB()));
    ASSERT_GT(plain.PeakKiB(), 0);
    EXPECT_LT(game.PeakKiB(), plain.PeakKiB() + kMarginKiB)
        << "peak " << game.PeakKiB() << " KiB, without the journal " << plain.PeakKiB() << " KiB";
}

}  // namespace
