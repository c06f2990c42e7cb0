// coroutine.resume and coroutine.wrap as Lua 5.1's own, except that the coroutine
// stands on the run's list of running states while it runs: the run alarm then
// stops a coroutine at its next instruction as it does the script that resumed it.
#pragma once

struct lua_State;

namespace vrk {

// Replaces the two functions in the state's `coroutine` table (nothing when there is
// none).
void TrackCoroutines(lua_State* state);

}  // namespace vrk
