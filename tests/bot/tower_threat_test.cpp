// The enemy tower of "038" in play, through the bot's clicks on the real level: on
// seeds 1 to 3 the full player wins, and the tower's fire reaches its workers at the
// work the level's tasks need (the wood round the prison and the walks past it):
// every run draws shots, about as many as the level is laid out for, from early in
// the run to late in it, not at one moment. A shot is counted when the tower's
// reload has just begun after a tick.
#include <gtest/gtest.h>

#include <cstdio>

#include "objects/tower.h"
#include "tests/bot/support/bot_level_run.h"

namespace {

constexpr uint32_t kLevel = 38;
constexpr uint32_t kLastSeed = 3;

class TowerThreatTest : public test::BotLevelRun {
protected:
    static constexpr const char* kTower = "tower_enemy0";
    // The shots of one full run, and the seconds of level time at least between its
    // first shot and its last: the tower threatens the workers again and again, yet
    // leaves the level to be won well within its time.
    static constexpr int kFewestShots = 15;
    static constexpr int kMostShots = 40;
    static constexpr float kShortestSpread = 60.0f;

    // A reload that has just begun after a tick is a shot.
    void AfterTick() override
    {
        if (level_ == nullptr || !InPlay()) return;
        auto* tower = dynamic_cast<cTower*>(level_->FindObject(kTower, -1));
        if (tower == nullptr) return;
        const TimedValue<float>& reload = tower->GetReloadTimer();
        const bool justFired = reload.duration > 0.0f && reload.elapsed == 0.0f;
        if (justFired && !firing_) {
            ++shots_;
            if (firstShot_ < 0.0f) firstShot_ = level_->GetLevelTime();
            lastShot_ = level_->GetLevelTime();
        }
        firing_ = justFired;
    }

    int shots_ = 0;
    float firstShot_ = -1.0f;  // level time, s
    float lastShot_ = -1.0f;
    bool firing_ = false;
};

TEST_F(TowerThreatTest, TowerOf038FiresAtTheFullPlayersWorkersThroughEveryWonRun)
{
    for (uint32_t seed = 1; seed <= kLastSeed; ++seed) {
        if (seed > 1) {
            TearDown();
            SetUp();
        }
        shots_ = 0;
        firstShot_ = lastShot_ = -1.0f;
        firing_ = false;
        ASSERT_NO_FATAL_FAILURE(StartBotGame());
        const test::LevelResult result = PlayLevel(kLevel, seed, test::BotPlayer::kFull);
        std::printf("[tower] %s: %d shots from %.1f s to %.1f s\n", Summary(kLevel, result).c_str(), shots_,
                    static_cast<double>(firstShot_), static_cast<double>(lastShot_));
        ASSERT_TRUE(result.won) << result.end << "\n" << result.trace;
        EXPECT_GE(shots_, kFewestShots) << "seed " << seed;
        EXPECT_LE(shots_, kMostShots) << "seed " << seed;
        EXPECT_GE(lastShot_ - firstShot_, kShortestSpread) << "seed " << seed;
    }
}

}  // namespace
