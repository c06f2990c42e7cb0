// Level "032" as the started game loads it: the home's door stands just above the
// top end of a rock ridge, and the one cell of open ground between the ridge and the
// nearest house site is the way from the door to the house sites and the lower half
// of the screen. The walk the level screen's own path finder gives each of the two
// start workers to each house site, smoothed as an order walks it, stays within a
// few times the straight line to the site's door: a tree or a site laid into that
// gap sends the walks to the three sites beside it round the home, six to sixteen
// times that line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/magic_widget.h"
#include "objects/build.h"
#include "objects/level_contract.h"
#include "tests/game/support/game_tour.h"

namespace {

constexpr uint32_t kLevel = 32;
constexpr int kLoadTicks = 30;
constexpr size_t kStartWorkers = 2;
constexpr size_t kHouseSites = 4;
constexpr const char* kHouse = "house00";
// How much longer than the straight line to the site's door a walk may be. Through
// the gap the walks run 1.6 to 2.1 times that line (the grid's steps, and round the
// ridge's south end to the far site); with the gap shut, to the three sites beside
// it 6.3 to 16.4 times.
constexpr float kMostDetour = 2.5f;

class Level032WalksTest : public test::GameTour {};

TEST_F(Level032WalksTest, EachStartWorkerWalksToEachHouseSiteWithinTwoAndAHalfTimesTheStraightLine)
{
    StartGame();
    ASSERT_EQ(app->LogonPlayer(""), 0);
    app->GetRandomGen().seed = kLevel;
    cMagicWidget* screen = ShowLevel(kLevel, kLoadTicks);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetLevelName(), "032");

    ObjectList workers;
    screen->FindObjectsOfKind(workers, kTypeWorker, -1);
    ASSERT_EQ(workers.size(), kStartWorkers);
    ObjectList builds;
    screen->FindObjectsOfKind(builds, kTypeBuild, -1);
    std::vector<cObject*> sites;
    for (cObject* object : builds) {
        const auto* build = dynamic_cast<const cBuild*>(object);
        if (build != nullptr && build->GetSprite() == kHouse && build->GetLevel() == cBuild::kNotBuilt) {
            sites.push_back(object);
        }
    }
    ASSERT_EQ(sites.size(), kHouseSites);

    for (cObject* worker : workers) {
        for (cObject* site : sites) {
            const std::string walk = worker->GetName() + " to " + site->GetName();
            std::vector<vec2> door;
            site->GetLinkedPoints(door);
            ASSERT_FALSE(door.empty()) << walk;
            const float straight = (door.front() - worker->GetPosition()).Length();
            std::vector<vec2> points;
            ASSERT_TRUE(screen->FindPath(points, worker, site, true)) << walk << ": no way";
            const float length = screen->GetPathLength(points);
            EXPECT_LE(length, kMostDetour * straight)
                << walk << " runs " << length << " units for a straight line of " << straight;
        }
    }
}

}  // namespace
