// The HUD's top bar takes the pointer and the press over its whole frame, as the
// task panels and the menu button do: a tree whose crown reaches under it on levels
// "000", "004", "006" and "009" gets no frame and no order through the bar's
// counters and dial, and the same tree pointed at and clicked where it shows below
// the bar is framed and ordered felled; the clock and the dial on the bar take their
// press and order nothing. Everything goes through the level screen's own mouse
// events; also pictures of "000" with the pointer on the bar over the pine above the
// altar and on the pine below the bar ("top_bar_pointer_screenshot.png",
// "top_bar_below_screenshot.png" beside the build).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/frame_ctrl.h"
#include "engine/gui/gui.h"
#include "engine/gui/window.h"
#include "framework/objects/particle_store.h"
#include "framework/objects/small_math.h"
#include "game/level/magic_widget.h"
#include "game/level/train.h"
#include "tests/game/support/game_tour.h"
#include "tests/objects/support/level_screenshot.h"

namespace {

using Pixel = std::pair<int32_t, int32_t>;

// A tree reaching under the bar, and a window pixel on the bar where a player found
// the scene's own pick gives that tree.
struct TreeUnderTheBar {
    uint32_t level;
    const char* tree;
    Pixel onBar;
};
constexpr std::array<TreeUnderTheBar, 4> kTreesUnderTheBar{{
    {0, "tree12", {252, 19}},  // the pine above the altar, under the wood counter
    {4, "tree2", {611, 12}},   // under the day and night dial
    {6, "tree13", {203, 12}},  // under the food counter
    {9, "tree1", {263, 14}},   // under the money counter
}};
// The hover frame's vivid green: bright green far above red and blue, which neither
// the grass nor the crowns reach. How much of it frames a hovered tree.
constexpr int kFrameGreen = 200;
constexpr int kFrameGreenLead = 90;
constexpr int kHighlightPixels = 100;
// Ticks enough for the talk's letterbox to leave and the HUD to fade in.
constexpr int kSettleTicks = 30;
// Window pixels round a pixel chosen for a hover a tick later that must meet the
// same test: a tree's crown sways.
constexpr int32_t kMargin = 3;

template <class Tour>
class TopBarClicks : public Tour {
protected:
    // The level in play with its talk over; the random draws fixed by the level.
    cMagicWidget* PlayLevel(uint32_t index)
    {
        this->app->GetRandomGen().seed = index;
        screen_ = this->ShowLevel(index, test::kSceneTicks);
        if (screen_ == nullptr) return nullptr;
        screen_->EndTalk();
        this->Frames(kSettleTicks);
        return screen_;
    }
    void LeaveLevel()
    {
        this->app->ShowComics("menu", "level");
        this->Frames(2);
    }

    vec2 PixelWorld(const Pixel& pixel) const
    {
        return screen_->ScreenToWorld(vec2{static_cast<float>(pixel.first),
                                           static_cast<float>(test::GameTour::kWindowHeight - pixel.second)});
    }
    // The HUD's control of that name as the GUI laid it out (GUI units are window
    // pixels here); empty when there is none.
    Rect HudControl(const char* name) const
    {
        vrk::cWindow* hud = this->game->gui->FindWindow("level");
        const vrk::cCtrl* control = hud != nullptr ? hud->GetCtrl(hud->FindCtrl(name)) : nullptr;
        if (control == nullptr) return Rect{};
        const vrk::GuiRect rect = vrk::NormalisedRect(control->GetRect());
        return Rect{rect.x, rect.y, rect.width, rect.height};
    }
    Rect TopBar() const { return HudControl("top_bar"); }
    // The window pixel in the middle of the HUD's control of that name.
    Pixel ControlMiddle(const char* name) const
    {
        const Rect rect = HudControl(name);
        if (rect.width <= 0.0f) return Pixel{-1, -1};
        return {static_cast<int32_t>(rect.x + rect.width / 2.0f),
                test::GameTour::kWindowHeight - static_cast<int32_t>(rect.y + rect.height / 2.0f)};
    }
    // Whether the scene's pick gives the tree at the pixel and `kMargin` round it.
    bool PicksAround(const cObject& tree, const Pixel& pixel) const
    {
        const std::array<Pixel, 5> around{Pixel{0, 0}, Pixel{kMargin, 0}, Pixel{-kMargin, 0}, Pixel{0, kMargin},
                                          Pixel{0, -kMargin}};
        return std::all_of(around.begin(), around.end(), [&](const Pixel& step) {
            int32_t part = 0;
            const Pixel at{pixel.first + step.first, pixel.second + step.second};
            return screen_->PickAt(PixelWorld(at), part) == &tree && part == 1;
        });
    }
    // The pixel on the bar, well inside its frame, nearest the one a player found,
    // where the tree is picked round it as the crown sways; false when there is none.
    bool PixelOnTheBar(const cObject& tree, const Pixel& found, Pixel& pixel) const
    {
        const Rect bar = TopBar();
        Rect frame;
        tree.GetFrameRect(frame, -1);
        const Rect box = screen_->WorldToScreenBox(frame);
        const auto left = static_cast<int32_t>(std::max(bar.x, box.x)) + kMargin + 1;
        const float right = std::min(bar.x + bar.width, box.x + box.width) - kMargin;
        int32_t best = -1;
        for (int32_t y = static_cast<int32_t>(bar.y) + kMargin + 1; y < bar.y + bar.height - kMargin; ++y) {
            for (int32_t x = left; x < right; ++x) {
                const Pixel at{x, test::GameTour::kWindowHeight - y};
                const int32_t distance = std::abs(at.first - found.first) + std::abs(at.second - found.second);
                if ((best >= 0 && distance >= best) || !PicksAround(tree, at)) continue;
                best = distance;
                pixel = at;
            }
        }
        return best >= 0;
    }
    // A window pixel where the tree shows below the bar and clear of every HUD
    // control, which the scene's pick gives the tree, the lowest first; false when
    // there is none.
    bool PixelBelowTheBar(const cObject& tree, Pixel& pixel) const
    {
        Rect frame;
        tree.GetFrameRect(frame, -1);
        const Rect box = screen_->WorldToScreenBox(frame);
        const std::vector<Rect> hud = screen_->GetHudRects();
        for (float y = std::ceil(box.y); y < box.y + box.height; y += 1.0f) {
            for (float x = std::ceil(box.x); x < box.x + box.width; x += 1.0f) {
                const vec2 spot{x, y};
                if (std::any_of(hud.begin(), hud.end(), [&](const Rect& rect) { return IsPointInRect(rect, spot); }))
                    continue;
                pixel = {static_cast<int32_t>(x), test::GameTour::kWindowHeight - static_cast<int32_t>(y)};
                int32_t part = 0;
                if (pixel.second < test::GameTour::kWindowHeight && screen_->PickAt(PixelWorld(pixel), part) == &tree && part == 1)
                    return true;
            }
        }
        return false;
    }
    // The orders queued for the object.
    int OrdersFor(const cObject* object) const
    {
        const auto& orders = screen_->Orders();
        return static_cast<int>(
            std::count_if(orders.begin(), orders.end(), [object](const auto& order) { return order.target == object; }));
    }

    cMagicWidget* screen_ = nullptr;
};

using TopBarClicksTest = TopBarClicks<test::GameTour>;

TEST_F(TopBarClicksTest, TreesReachingUnderTheBar_GetNoFrameOrOrderThroughItButDoBelowIt)
{
    StartGame();
    ASSERT_EQ(app->LogonPlayer(""), 0);
    for (const TreeUnderTheBar& place : kTreesUnderTheBar) {
        SCOPED_TRACE(std::string("level ") + std::to_string(place.level) + " " + place.tree);
        ASSERT_NE(PlayLevel(place.level), nullptr);
        // No hint waits for a click on these plays.
        screen_->SetHint(nullptr);
        auto* tree = dynamic_cast<cGameObject*>(screen_->FindObject(place.tree, -1));
        ASSERT_NE(tree, nullptr);
        Pixel onBar;
        ASSERT_TRUE(PixelOnTheBar(*tree, place.onBar, onBar)) << "the tree does not reach under the bar";

        // On the bar: no frame, and a click orders nothing.
        MoveMouse(onBar.first, onBar.second);
        Frame();
        EXPECT_EQ(screen_->GetHoveredObject(), nullptr) << "a frame through the bar";
        const uint32_t reserved = tree->GetReservations();
        PressMouse(0, onBar.first, onBar.second);
        ReleaseMouse(0, onBar.first, onBar.second);
        Frame();
        EXPECT_EQ(OrdersFor(tree), 0) << "ordered through the bar";
        EXPECT_EQ(tree->GetReservations(), reserved);

        // Below the bar the tree is framed and its click orders it felled.
        Pixel below;
        if (!PixelBelowTheBar(*tree, below)) {
            ADD_FAILURE() << "the tree shows nowhere below the bar";
            LeaveLevel();
            continue;
        }
        MoveMouse(below.first, below.second);
        Frame();
        EXPECT_EQ(screen_->GetHoveredObject(), tree) << "no frame below the bar";
        PressMouse(0, below.first, below.second);
        ReleaseMouse(0, below.first, below.second);
        EXPECT_EQ(OrdersFor(tree), 1) << "no order below the bar";
        EXPECT_GT(tree->GetReservations(), reserved);
        LeaveLevel();
    }
}

// The clock and the day and night dial on the bar keep what they do: the GUI takes
// their press, the scene under them is neither framed nor ordered, and no window
// opens.
TEST_F(TopBarClicksTest, ClockAndDialOnTheBar_TakeThePressAndOrderNothing)
{
    StartGame();
    ASSERT_EQ(app->LogonPlayer(""), 0);
    ASSERT_NE(PlayLevel(0), nullptr);
    screen_->SetHint(nullptr);
    for (const char* name : {"spin", "daynight"}) {
        SCOPED_TRACE(name);
        const Pixel middle = ControlMiddle(name);
        ASSERT_GE(middle.first, 0);
        MoveMouse(middle.first, middle.second);
        Frame();
        EXPECT_EQ(screen_->GetHoveredObject(), nullptr);
        const size_t orders = screen_->Orders().size();
        vrk::SetCursorOverride(middle.first, middle.second);
        EXPECT_EQ(game->OnMouseDown(0, middle.first, middle.second), 1) << "the press went past the bar";
        ReleaseMouse(0, middle.first, middle.second);
        Frame();
        EXPECT_EQ(screen_->Orders().size(), orders);
        EXPECT_FALSE(game->gui->IsWindowOpen("escape"));
    }
}

// The bar's outline is the bar's too: every window pixel of its first and last
// drawn rows and columns takes the press, and on "004", whose tree2 reaches under
// the bar's top edge, the tree is framed on none of them. The pixels just outside
// the bar are the scene's.
TEST_F(TopBarClicksTest, EveryPixelOfTheBarsOutline_TakesThePressAndFramesNothing)
{
    StartGame();
    ASSERT_EQ(app->LogonPlayer(""), 0);
    ASSERT_NE(PlayLevel(4), nullptr);
    screen_->SetHint(nullptr);
    const Rect bar = TopBar();
    ASSERT_GT(bar.width, 0.0f);
    const auto left = static_cast<int32_t>(bar.x);
    const auto right = static_cast<int32_t>(bar.x + bar.width) - 1;
    const int32_t top = test::GameTour::kWindowHeight - static_cast<int32_t>(bar.y + bar.height);
    const int32_t bottom = test::GameTour::kWindowHeight - static_cast<int32_t>(bar.y) - 1;
    std::vector<Pixel> outline;
    for (int32_t x = left; x <= right; ++x) outline.insert(outline.end(), {Pixel{x, top}, Pixel{x, bottom}});
    for (int32_t y = top; y <= bottom; ++y) outline.insert(outline.end(), {Pixel{left, y}, Pixel{right, y}});
    std::vector<Pixel> overTheTree;
    const cObject* tree = screen_->FindObject("tree2", -1);
    ASSERT_NE(tree, nullptr);
    for (const Pixel& pixel : outline) {
        MoveMouse(pixel.first, pixel.second);
        EXPECT_TRUE(game->gui->TakesPress()) << pixel.first << "," << pixel.second;
        int32_t part = 0;
        if (screen_->PickAt(PixelWorld(pixel), part) == tree) overTheTree.push_back(pixel);
    }
    ASSERT_FALSE(overTheTree.empty()) << "tree2 no longer reaches under the bar's outline";
    for (const Pixel& pixel : overTheTree) {
        MoveMouse(pixel.first, pixel.second);
        Frame();
        EXPECT_EQ(screen_->GetHoveredObject(), nullptr) << "framed through the bar at " << pixel.first << ","
                                                        << pixel.second;
    }
    for (const Pixel& outside : {Pixel{left - 1, bottom}, Pixel{right + 1, bottom}, Pixel{left, bottom + 1}}) {
        MoveMouse(outside.first, outside.second);
        EXPECT_FALSE(game->gui->TakesPress()) << outside.first << "," << outside.second;
    }
}

class TopBarShotTest : public test::GameShot<TopBarClicks<test::GameTour>> {
protected:
    TopBarShotTest() : GameShot("top bar screenshot") {}

    // The pixels of the picture with the hover frame's green.
    int GreenPixels()
    {
        return test::CountInRect(Rect{0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight)}, kWidth,
                                 kHeight, [this](int x, int y) {
                                     const test::ShotRgb pixel = At(x, y);
                                     return pixel.g >= kFrameGreen && pixel.g - pixel.r >= kFrameGreenLead &&
                                            pixel.g - pixel.b >= kFrameGreenLead;
                                 });
    }
};

TEST_F(TopBarShotTest, PointerOnTheBarOverThePineAboveTheAltar_DrawsNoFrame)
{
    StartGame();
    ASSERT_EQ(app->LogonPlayer(""), 0);
    const TreeUnderTheBar& pine = kTreesUnderTheBar.front();
    ASSERT_NE(PlayLevel(pine.level), nullptr);
    screen_->SetHint(nullptr);
    // The sun's rays go: their light on the crowns would pass for the frame's green.
    app->GetWeather().shine.Clear();
    cObject* tree = screen_->FindObject(pine.tree, -1);
    ASSERT_NE(tree, nullptr);

    Pixel onBar;
    ASSERT_TRUE(PixelOnTheBar(*tree, pine.onBar, onBar));
    MoveMouse(onBar.first, onBar.second);
    Frames(kSettleTicks);
    DrawGame();
    test::SaveShotPng(image_, kWidth, kHeight, "top_bar_pointer_screenshot.png");
    EXPECT_EQ(GreenPixels(), 0) << "a frame drawn through the bar";

    // Below the bar the same pine is framed.
    Pixel below;
    ASSERT_TRUE(PixelBelowTheBar(*tree, below));
    MoveMouse(below.first, below.second);
    Frames(kSettleTicks);
    ASSERT_EQ(screen_->GetHoveredObject(), tree);
    DrawGame();
    test::SaveShotPng(image_, kWidth, kHeight, "top_bar_below_screenshot.png");
    EXPECT_GT(GreenPixels(), kHighlightPixels);
}

}  // namespace
