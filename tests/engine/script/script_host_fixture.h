// A test with the script host and a recording console: the state is created for each
// test and destroyed after it, and the lines the host logs are kept.
#pragma once
#include <gtest/gtest.h>
#include <lua.hpp>

#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/logger.h"
#include "engine/script/script.h"
#include "engine/script/script_run.h"
#include "tests/engine/log/log_test_support.h"

namespace test {

// The Lua global `name` of the host's state as a number (0 when it is none).
inline double LuaGlobalNumber(const char* name)
{
    lua_State* state = vrk::GetLuaState();
    lua_getglobal(state, name);
    const double value = lua_tonumber(state, -1);
    lua_pop(state, 1);
    return value;
}

// A native function that asks the game to quit the way the system does.
inline int RaiseTermCall(lua_State* /*state*/)
{
    std::raise(SIGTERM);
    return 0;
}

// The time limit of every run while it lives, and the game's own again after: a test
// of the budget gives its loops more time than the slowest build needs to spend it,
// so that the time limit never ends them first.
class ScopedScriptTimeLimit {
public:
    explicit ScopedScriptTimeLimit(std::chrono::milliseconds limit) { vrk::SetScriptRunTimeLimit(limit); }
    ~ScopedScriptTimeLimit() { vrk::SetScriptRunTimeLimit(vrk::kScriptTimeLimit); }
    ScopedScriptTimeLimit(const ScopedScriptTimeLimit&) = delete;
    ScopedScriptTimeLimit& operator=(const ScopedScriptTimeLimit&) = delete;
};

inline constexpr std::chrono::minutes kBudgetTestTimeLimit{10};

class ScriptHostTest : public testing::Test {
protected:
    ScriptHostTest() { logger_->SetConsole(std::make_unique<RecordingConsole>(&lines_)); }
    void SetUp() override
    {
        ASSERT_EQ(vrk::CreateScript(), 1);
        lines_.clear();
    }
    void TearDown() override { vrk::DestroyScript(); }

    bool LoggedContaining(const std::string& piece) const
    {
        for (const std::string& logged : lines_) {
            if (logged.find(piece) != std::string::npos) return true;
        }
        return false;
    }
    TempAppPath app_;
    std::vector<std::string> lines_;
    std::unique_ptr<vrk::Logger> logger_ = std::make_unique<vrk::Logger>();
};

}  // namespace test
