// Starting the game program headless in a child process and watching it by its log.
#include "tests/support/game_process.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace test {

// KELVARA_BINARY_DIR is fixed at build time, and the game is expected there under the name
// kelvara2.
std::string GameBinary() { return std::string(KELVARA_BINARY_DIR) + "/kelvara2"; }

// The data and home folders go under root, while runtime is used as given; failure is kept as a
// pointer, so its string must still exist when Start runs.
Program::Program(const std::string& root, const std::string& runtime, const char* failure)
    : dataHome_(root + "/data"), runtime_(runtime), home_(root + "/home"), failure_(failure), binary_(GameBinary())
{
}

// A program still running when the object is destroyed is killed and reaped, so no child outlives
// its test; pid_ is -1 once an end was seen.
Program::~Program()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

void Program::Start()
{
    // In the parent fork returns the child's id and Start returns at once; only the child goes on
    // to set its environment and replace itself with the game.
    pid_ = ::fork();
    if (pid_ != 0) return;
    ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    ::setenv("HOME", home_.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", audioDriver_.c_str(), 1);
    // The language the game picks follows the user's locale: keep it fixed.
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "en_US.UTF-8", 1);
    // The variable is unset when no failure is named, so a value inherited from the test's
    // environment cannot inject one.
    if (failure_ != nullptr)
        ::setenv("KELVARA_PORT_FAIL", failure_, 1);
    else
        ::unsetenv("KELVARA_PORT_FAIL");
    ::execl(binary_.c_str(), binary_.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
}

// Polls with WNOHANG every kPollInterval until the deadline, so a hung program never blocks the
// test; wait4 also returns the child's resource use, which gives the peak memory.
std::optional<int> Program::WaitExit(Clock::duration timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        int status = 0;
        rusage usage{};
        const pid_t done = ::wait4(pid_, &status, WNOHANG, &usage);
        if (done == pid_) {
            pid_ = -1;
            peakKiB_ = usage.ru_maxrss;
            // Only a normal exit gives a code, so an end by a signal returns nothing, the same as
            // a timeout.
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return std::nullopt;
}

void Program::Signal(int signalNumber) { ::kill(pid_, signalNumber); }

// Rereads the whole log on each poll; a child that has ended is reaped and pid_ cleared, so the
// destructor will not signal it.
bool Program::WaitForLog(const std::string& text, Clock::duration timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        if (Log().find(text) != std::string::npos) return true;
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

// Builds a private tree in which each entry of the data folder is linked except conf, and each
// conf file is linked except cheats.lua, which is written from cheats.
std::string ProgramWithCheats(const test::TempFolder& folder, const std::string& cheats)
{
    namespace fs = std::filesystem;
    const fs::path bin = folder.Path() / "bin";
    const fs::path data = fs::canonical(fs::path(KELVARA_BINARY_DIR) / "data");
    fs::create_directories(bin / "data" / "conf");
    std::error_code linked;
    // The program finds its data beside its own path, so it is linked, not pointed to.
    fs::create_hard_link(GameBinary(), bin / "kelvara2", linked);
    if (linked) fs::copy_file(GameBinary(), bin / "kelvara2");
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        // Directories are symlinked, so the game reads the built data itself; only conf is a real
        // directory, so that one file in it can differ.
        if (entry.path().filename() != "conf") fs::create_directory_symlink(entry.path(), bin / "data" / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(data / "conf")) {
        if (entry.path().filename() != "cheats.lua") fs::create_symlink(entry.path(), bin / "data" / "conf" / entry.path().filename());
    }
    folder.Write("bin/data/conf/cheats.lua", cheats);
    return (bin / "kelvara2").string();
}

}  // namespace test
