// The script run in progress and its budget of work. A run's work is its Lua
// instructions, which a count hook sees, the steps of the bounded pattern matcher,
// and the work of the library calls whose one call can do much (bytes made, elements
// moved or compared), which all happen inside one C call where no hook reaches: all
// come out of one budget, so that neither a loop that never ends nor a loop of costly
// calls (each one caught by the script's own pcall) can hold the game.
#pragma once
#include <cstdint>

struct lua_State;

namespace vrk {

// The most work one run of a script may take, the runs it starts through native
// functions included: some thousand times what the largest run of the game's own
// data takes (the GUI textures' sprite description, some 10,300). A run that
// reaches it fails like any script error, with a warning naming its script.
constexpr int32_t kScriptInstructionBudget = 10000000;
// Lua instructions between two looks at the budget and at a quit request: a quit
// stops a running script after at most this many more. Some instructions copy or
// compare a whole string (a concatenation, a `<` between strings), some 25 ms for the
// longest the memory limit allows, so the looks come often enough that a quit is
// answered well within the quit watchdog's period even then.
constexpr int kScriptHookInterval = 100;

// Why the script run in progress was stopped.
enum class RunStop { kNone, kBudget, kQuit };

// The run in progress. Runs nest when a script's native function runs another
// script; the nested runs share the outermost run's budget, so no run can take more
// by starting others.
struct ScriptRun {
    int depth = 0;
    int64_t used = 0;
    RunStop stop = RunStop::kNone;
    // The most work an outermost run may take; it outlives the runs.
    int64_t budget = kScriptInstructionBudget;
};

ScriptRun& CurrentRun();

// Sets the budget of every later run. The game keeps kScriptInstructionBudget; the
// level tool, whose sources lay whole grounds, gives its runs more.
void SetScriptRunBudget(int64_t budget);

// Puts the count hook on the state, at kScriptHookInterval.
void SetCountHook(lua_State* state);

// Adds `work` to the run in progress (nothing outside every run). At the budget, once
// the game is asked to quit, or once the run was stopped, it raises the run's stop as
// a Lua error, and every later instruction of the run raises it again, so that
// neither a script's own pcall nor a coroutine can catch it and go on.
void ChargeScriptRun(lua_State* state, int64_t work);

// The work of one library call, known before the call does it: a call that would
// take more than a whole run's budget fails at once with an error naming `call`,
// which the script may catch (it did nothing); any other is charged to the run.
void ChargeLibraryCall(lua_State* state, const char* call, int64_t work);

}  // namespace vrk
