// The library functions whose one call can do work out of all proportion to the one
// instruction that calls it: string.rep making gigabytes, or nothing a billion times,
// table.insert moving every element, table.sort comparing in C. Each is charged to the
// run's budget by the work it does (bytes made, elements moved, visited or compared),
// so that a loop of them ends at the budget like any loop, and a quit request stops
// it at the next call.
#pragma once

struct lua_State;

namespace vrk {

// What a run is charged for one full garbage collection: one unit for this many bytes
// the state holds, about one object the collector visits.
inline constexpr int kHeldBytesPerCollectionUnit = 64;

// Replaces the costly functions of the base, string and table libraries (opened on
// the state) with charged ones that give what Lua 5.1's own give. A call whose work
// is known beforehand and exceeds a whole run's budget fails at once with an error its
// script may catch; the collector's tuning options, which would make every later
// allocation a full collection, fail the same way.
void ChargeCostlyLibraryFunctions(lua_State* state);

}  // namespace vrk
