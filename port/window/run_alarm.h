// The alarm that stops a script run from outside it. One instruction of a script can
// take long (a comparison of two huge strings, a table built of thousands of values),
// and a count of instructions looks only between them; so a run is given a time of
// its own, and when that passes, or when the game is asked to quit, a signal handler
// on the running thread calls the action the run set (which makes the interpreter
// stop at its next instruction), as an interpreter's own Ctrl-C does.
#pragma once
#include <chrono>

namespace port {

// Called in a signal handler on the thread that armed the alarm: it may only do what
// a signal handler may.
using RunAlarmAction = void (*)();

// From now until DisarmRunAlarm, `action` is called once the calling thread has
// spent `limit` of processor time (time it waits or is not scheduled is not
// counted, so a busy machine never cuts a run short), and whenever SIGINT or SIGTERM
// asks the game to quit. False (nothing armed) when the system has no timer for it.
bool ArmRunAlarm(std::chrono::milliseconds limit, RunAlarmAction action);
// No action is called after it returns.
void DisarmRunAlarm();
// True when the alarm is armed.
bool RunAlarmArmed();
// True once the limit of the alarm armed last has passed.
bool RunAlarmTimeUp();

// For the quit signal's handler (any thread): has the armed run's action called on
// its own thread. Safe in a signal handler.
void RingRunAlarmForQuit();

}  // namespace port
