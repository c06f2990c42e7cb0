// The run alarm: its action comes on the armed thread once that thread has spent the
// limit of processor time, and at once for a quit request rung from any thread; never
// once disarmed.
#include "port/window/run_alarm.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<int> g_actions{0};
std::atomic<long> g_actionThread{0};

void CountAction()
{
    ++g_actions;
    g_actionThread = ::syscall(SYS_gettid);
}

// Busy until the action came, or for a bounded while should it never come.
void SpinUntilAnAction()
{
    constexpr long kMostRounds = 40000000000L;
    volatile long rounds = 0;
    while (g_actions.load() == 0 && rounds < kMostRounds) rounds = rounds + 1;
}

// Busy for at least `time` of this thread's processor time.
void SpinFor(std::chrono::milliseconds time)
{
    timespec start{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    for (;;) {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        const long long spent = (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000LL;
        if (spent >= time.count()) return;
    }
}

class RunAlarmTest : public testing::Test {
protected:
    void SetUp() override { g_actions = 0; }
    void TearDown() override { port::DisarmRunAlarm(); }
};

TEST_F(RunAlarmTest, TimeLimit_CallsTheActionOnTheArmedThreadOnceItsProcessorTimeIsSpent)
{
    // Waiting is not spending: a sleep longer than the limit rings nothing.
    ASSERT_TRUE(port::ArmRunAlarm(std::chrono::milliseconds(50), CountAction));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(g_actions.load(), 0);
    EXPECT_FALSE(port::RunAlarmTimeUp());

    SpinUntilAnAction();
    EXPECT_EQ(g_actions.load(), 1);
    EXPECT_EQ(g_actionThread.load(), ::syscall(SYS_gettid));
    EXPECT_TRUE(port::RunAlarmTimeUp());

    // Disarmed, and armed again: the limit counts from the new arm.
    port::DisarmRunAlarm();
    g_actions = 0;
    ASSERT_TRUE(port::ArmRunAlarm(std::chrono::milliseconds(60000), CountAction));
    EXPECT_FALSE(port::RunAlarmTimeUp());
    SpinFor(std::chrono::milliseconds(100));
    EXPECT_EQ(g_actions.load(), 0);
    port::DisarmRunAlarm();

    // A disarmed alarm's time passes with no action.
    ASSERT_TRUE(port::ArmRunAlarm(std::chrono::milliseconds(20), CountAction));
    port::DisarmRunAlarm();
    SpinFor(std::chrono::milliseconds(100));
    EXPECT_EQ(g_actions.load(), 0);
}

TEST_F(RunAlarmTest, QuitRing_CallsTheActionOnTheArmedThreadWhileArmedOnly)
{
    port::RingRunAlarmForQuit();
    EXPECT_EQ(g_actions.load(), 0);

    ASSERT_TRUE(port::ArmRunAlarm(std::chrono::milliseconds(60000), CountAction));
    port::RingRunAlarmForQuit();
    EXPECT_EQ(g_actions.load(), 1);
    EXPECT_FALSE(port::RunAlarmTimeUp());

    // Rung from another thread (a signal handler runs where the signal lands): the
    // action still comes on the armed thread, before the ringing thread is joined.
    g_actionThread = 0;
    std::thread([] { port::RingRunAlarmForQuit(); }).join();
    EXPECT_EQ(g_actions.load(), 2);
    EXPECT_EQ(g_actionThread.load(), ::syscall(SYS_gettid));

    port::DisarmRunAlarm();
    port::RingRunAlarmForQuit();
    std::thread([] { port::RingRunAlarmForQuit(); }).join();
    EXPECT_EQ(g_actions.load(), 2);
}

}  // namespace
