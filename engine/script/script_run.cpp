// The run budget: the count hook and the charge of work that comes from elsewhere
// (the pattern matcher's steps, the work of costly library calls), and the run alarm
// that stops a run at its next instruction.
#include "engine/script/script_run.h"

#include <lua.hpp>

#include <atomic>

#include "engine/script/script.h"
#include "port/window/quit_signal.h"
#include "port/window/run_alarm.h"

namespace vrk {
namespace {

// The states whose Lua code runs in the run in progress: each nested run's own, and
// each coroutine resumed, the innermost last. Lua lets C calls nest some two hundred
// deep, so the list is never full in practice.
constexpr int kMaxRunningStates = 256;
lua_State* g_runningStates[kMaxRunningStates] = {};
// Read by the alarm's signal handler on the same thread: a state is on the list
// before the count takes it in, and the count drops before the state leaves.
std::atomic<int> g_runningCount{0};

void CountInstructions(lua_State* state, lua_Debug* record);

// Every running state's next instruction goes to the count hook. Also the run
// alarm's action, in its signal handler: lua_sethook only sets a few fields of the
// state, and the interpreter looks at them before each instruction.
void HookEveryRunningStateAtOnce()
{
    const int count = g_runningCount.load();
    for (int i = 0; i < count && i < kMaxRunningStates; ++i)
        lua_sethook(g_runningStates[i], CountInstructions, LUA_MASKCOUNT, 1);
}

// The count hook, on the state for good (data files put their own in place while
// they run): counts the run's instructions and stops it at the budget, at the time
// limit, or when the game is asked to quit.
void CountInstructions(lua_State* state, lua_Debug* /*record*/)
{
    ScriptRun& run = CurrentRun();
    // Outside every run (the game has no such Lua code) an error would have no
    // protected call to end in.
    if (run.depth == 0) return;
    ChargeScriptRun(state, lua_gethookcount(state));
    // The alarm rang for nothing the run must stop for: back to the usual interval,
    // unless it rang again meanwhile.
    if (lua_gethookcount(state) != kScriptHookInterval) {
        SetCountHook(state);
        if (port::QuitRequested() || port::RunAlarmTimeUp()) HookEveryRunningStateAtOnce();
    }
}

}  // namespace

ScriptRun& CurrentRun()
{
    static ScriptRun run;
    return run;
}

void SetScriptRunBudget(int64_t budget)
{
    CurrentRun().budget = budget;
}

void SetScriptRunTimeLimit(std::chrono::milliseconds limit)
{
    CurrentRun().timeLimit = limit;
}

void BeginScriptRun(lua_State* state)
{
    ScriptRun& run = CurrentRun();
    const bool outermost = run.depth++ == 0;
    if (outermost) {
        run.used = 0;
        run.stop = RunStop::kNone;
    }
    EnterRunningState(state);
    // Armed once the state is on the list, so that a quit request that comes first
    // still finds it.
    if (outermost) port::ArmRunAlarm(run.timeLimit, HookEveryRunningStateAtOnce);
    // A request that came before the alarm was armed did not ring it: the run stops
    // at its first instruction.
    if (port::QuitRequested()) HookEveryRunningStateAtOnce();
}

RunStop EndScriptRun(lua_State* state)
{
    ScriptRun& run = CurrentRun();
    const RunStop stop = run.stop;
    LeaveRunningState();
    if (--run.depth == 0) {
        port::DisarmRunAlarm();
        run.stop = RunStop::kNone;
        SetCountHook(state);
    }
    return stop;
}

void EnterRunningState(lua_State* state)
{
    const int count = g_runningCount.load();
    if (count < kMaxRunningStates) g_runningStates[count] = state;
    g_runningCount = count + 1;
}

void LeaveRunningState()
{
    const int count = g_runningCount.load();
    if (count > 0) g_runningCount = count - 1;
}

void SetCountHook(lua_State* state)
{
    lua_sethook(state, CountInstructions, LUA_MASKCOUNT, kScriptHookInterval);
}

void ChargeScriptRun(lua_State* state, int64_t work)
{
    ScriptRun& run = CurrentRun();
    if (run.depth == 0) return;
    // Costly calls look too, so that a loop of them ends at the next call once the
    // game is asked to quit.
    if (run.stop == RunStop::kNone && port::QuitRequested()) run.stop = RunStop::kQuit;
    if (run.stop == RunStop::kNone && port::RunAlarmTimeUp()) run.stop = RunStop::kTime;
    if (run.stop == RunStop::kNone) {
        run.used += work;
        if (run.used < run.budget) return;
        run.stop = RunStop::kBudget;
    }
    // From here on every instruction fails, so that neither a script's own pcall nor
    // a coroutine can catch the stop and go on running.
    lua_sethook(state, CountInstructions, LUA_MASKCOUNT, 1);
    HookEveryRunningStateAtOnce();
    if (lua_State* main = GetLuaState(); main != nullptr && main != state) {
        lua_sethook(main, CountInstructions, LUA_MASKCOUNT, 1);
    }
    const char* why = "script stopped: work limit reached";
    if (run.stop == RunStop::kQuit) why = "script stopped: the game is quitting";
    if (run.stop == RunStop::kTime) why = "script stopped: time limit reached";
    luaL_error(state, "%s", why);
}

void ChargeLibraryCall(lua_State* state, const char* call, int64_t work)
{
    const ScriptRun& run = CurrentRun();
    if (run.depth > 0 && run.stop == RunStop::kNone && work > run.budget && !port::QuitRequested()) {
        luaL_error(state, "%s: too much work for one call (%f bytes or elements, more than the %f a script may do in all)",
                   call, static_cast<lua_Number>(work), static_cast<lua_Number>(run.budget));
    }
    ChargeScriptRun(state, work);
}

}  // namespace vrk
