// The run alarm: a timer on the processor time of the running thread, and a signal
// sent to that thread for a quit request, both answered by one handler there.
#include "port/window/run_alarm.h"

#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

namespace port {
namespace {

// The timer's expiry and the quit request's ring arrive as this signal, sent to the
// armed thread alone.
constexpr int kAlarmSignal = SIGALRM;
constexpr int64_t kNanosecondsPerSecond = 1000000000;

// Lock-free atomics: read in the handler, and by the quit handler on any thread.
std::atomic<bool> g_armed{false};
std::atomic<bool> g_timeUp{false};
std::atomic<pid_t> g_armedThread{0};
std::atomic<RunAlarmAction> g_action{nullptr};
// The armed thread's processor time, in nanoseconds, at which the limit passes.
std::atomic<int64_t> g_deadline{0};

// Touched by the armed thread alone: the timer is made for one thread's clock.
timer_t g_timer{};
pid_t g_timerThread = 0;

pid_t CurrentThread() { return static_cast<pid_t>(::syscall(SYS_gettid)); }

int64_t ThreadProcessorTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}

void OnAlarmSignal(int /*signalNumber*/, siginfo_t* info, void* /*context*/)
{
    const int savedErrno = errno;
    // A signal for a run that has ended, or sent to this process from outside and
    // taken by another thread, does nothing.
    if (g_armed.load() && CurrentThread() == g_armedThread.load()) {
        // A timer signal still pending from an earlier run is told apart by the clock.
        if (info->si_code == SI_TIMER && ThreadProcessorTime() >= g_deadline.load()) g_timeUp = true;
        if (info->si_code != SI_TIMER || g_timeUp.load()) {
            if (const RunAlarmAction action = g_action.load()) action();
        }
    }
    errno = savedErrno;
}

void InstallHandler()
{
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_sigaction = OnAlarmSignal;
        sigemptyset(&action.sa_mask);
        // The script's own waits (reading a file) go on where they were.
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        return sigaction(kAlarmSignal, &action, nullptr) == 0;
    }();
    (void)installed;
}

// A timer on the calling thread's processor clock, made once per thread that arms.
bool TimerForThisThread(pid_t thread)
{
    if (g_timerThread == thread) return true;
    if (g_timerThread != 0) timer_delete(g_timer);
    g_timerThread = 0;
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = kAlarmSignal;
    event._sigev_un._tid = thread;
    if (timer_create(CLOCK_THREAD_CPUTIME_ID, &event, &g_timer) != 0) return false;
    g_timerThread = thread;
    return true;
}

}  // namespace

bool ArmRunAlarm(std::chrono::milliseconds limit, RunAlarmAction action)
{
    DisarmRunAlarm();
    g_timeUp = false;
    InstallHandler();
    const pid_t thread = CurrentThread();
    if (!TimerForThisThread(thread)) return false;
    const int64_t limitNanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(limit).count();
    g_deadline = ThreadProcessorTime() + limitNanoseconds;
    g_action = action;
    g_armedThread = thread;
    g_armed = true;
    itimerspec period{};
    period.it_value.tv_sec = static_cast<time_t>(limitNanoseconds / kNanosecondsPerSecond);
    period.it_value.tv_nsec = static_cast<long>(limitNanoseconds % kNanosecondsPerSecond);
    // A zero time would disarm the timer instead.
    if (period.it_value.tv_sec == 0 && period.it_value.tv_nsec == 0) period.it_value.tv_nsec = 1;
    if (timer_settime(g_timer, 0, &period, nullptr) != 0) {
        g_armed = false;
        return false;
    }
    return true;
}

void DisarmRunAlarm()
{
    if (!g_armed.load()) return;
    g_armed = false;
    const itimerspec stopped{};
    timer_settime(g_timer, 0, &stopped, nullptr);
}

bool RunAlarmArmed() { return g_armed.load(); }

bool RunAlarmTimeUp() { return g_timeUp.load(); }

void RingRunAlarmForQuit()
{
    const pid_t thread = g_armedThread.load();
    if (!g_armed.load() || thread == 0) return;
    const int savedErrno = errno;
    ::syscall(SYS_tgkill, ::getpid(), thread, kAlarmSignal);
    errno = savedErrno;
}

}  // namespace port
