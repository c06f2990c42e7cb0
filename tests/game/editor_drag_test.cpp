// The level editor's press in the real game on level "000", opened with Tab and
// driven by the window's mouse events: a press on the tree beside the home, where
// the overlay names it, and a 100 px drag move that tree by the drag and nothing
// else, the background included; a click selects what the overlay names; a press
// where only the background lies draws a rubber band and moves nothing. The picture
// after the drag is written beside the build (editor_drag.png) for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/player_base.h"
#include "game/level/magic_widget.h"
#include "tests/game/support/game_tour.h"
#include "tests/objects/support/level_screenshot.h"

namespace {

constexpr int32_t kTabKey = 9;
constexpr int kLoadTicks = 30;
constexpr const char* kTree = "tree0";  // two cells west of the home
constexpr int32_t kDrag = 100;
constexpr int32_t kDragSteps = 4;
constexpr float kTolerance = 0.5f;
constexpr int32_t kScanStep = 40;
// Where in an object's frame the pointer looks for it, the middle first.
constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f};
// The editor's two counter lines at the top left of the screen.
constexpr float kCounterLines = 30.0f;

using Pixel = std::pair<int32_t, int32_t>;
using Positions = std::map<cObject*, vec2>;

template <class Tour>
class EditorDrags : public Tour {
protected:
    // Level "000" with its talk over, open in the editor.
    cMagicWidget* EditFirstLevel()
    {
        this->StartGame();
        EXPECT_EQ(this->app->LogonPlayer(""), 0);
        cPlayerBase* player = this->app->GetActivePlayer();
        auto* screen = this->template Screen<cMagicWidget>("level");
        if (player == nullptr || screen == nullptr) return nullptr;
        player->currentLevel = 0;
        this->app->developerFlag = 1;
        this->app->ShowComics("level", "menu");
        this->Frames(kLoadTicks);
        screen->EndTalk();
        this->Frames(2);
        this->PressKey(kTabKey);
        this->Frames(2);
        screen_ = screen;
        return screen->GetMode() == kModeEditor ? screen : nullptr;
    }
    // What the overlay names a frame after the pointer came to the pixel.
    cObject* NamedAt(const Pixel& pixel)
    {
        this->MoveMouse(pixel.first, pixel.second);
        this->Frame();
        return screen_->GetHoveredObject();
    }
    // A pixel inside the object's frame where the overlay names it; (-1, -1) if none.
    Pixel WhereNamed(cObject& object)
    {
        Rect frame;
        object.GetFrameRect(frame, -1);
        for (float across : kShares) {
            for (float up : kShares) {
                const vec2 point{frame.x + frame.width * across, frame.y + frame.height * up};
                const Pixel pixel = this->WindowPixel(*screen_, point);
                if (NamedAt(pixel) == &object) return pixel;
            }
        }
        return {-1, -1};
    }
    // A pixel where the overlay names the background alone; (-1, -1) if none.
    Pixel WhereOnlyBackground(const cObject& back)
    {
        for (int32_t y = kScanStep * 4; y < test::GameTour::kWindowHeight - kScanStep * 4; y += kScanStep) {
            for (int32_t x = kScanStep * 4; x < test::GameTour::kWindowWidth - kScanStep * 6; x += kScanStep) {
                if (NamedAt({x, y}) == &back) return {x, y};
            }
        }
        return {-1, -1};
    }
    // The press, the pointer carried kDrag px right in steps, no release yet.
    void PressAndDrag(const Pixel& from)
    {
        this->PressMouse(0, from.first, from.second);
        for (int32_t step = 1; step <= kDragSteps; ++step) {
            this->MoveMouse(from.first + kDrag * step / kDragSteps, from.second);
        }
    }
    void Release(const Pixel& from) { this->ReleaseMouse(0, from.first + kDrag, from.second); }
    Positions AllPositions() const
    {
        ObjectList objects;
        screen_->FindObjectsOfKind(objects, kTypeObject, -1);
        Positions positions;
        for (cObject* object : objects) positions[object] = object->GetPosition();
        return positions;
    }
    // The objects whose position changed, the tree's too.
    static ObjectList Moved(const Positions& before, const Positions& after)
    {
        ObjectList moved;
        for (const auto& [object, position] : after) {
            const auto was = before.find(object);
            if (was == before.end() || (was->second - position).Length() > kTolerance) moved.push_back(object);
        }
        return moved;
    }

    static std::vector<std::string> Names(const ObjectList& objects)
    {
        std::vector<std::string> names;
        for (const cObject* object : objects) names.push_back(object->GetName());
        return names;
    }

    cMagicWidget* screen_ = nullptr;
};

using EditorDragTest = EditorDrags<test::GameTour>;

TEST_F(EditorDragTest, PressAndDragOnTheTreeTheOverlayNames_MovesThatTreeAloneAndTheBackgroundStartsARubberBand)
{
    cMagicWidget* screen = EditFirstLevel();
    ASSERT_NE(screen, nullptr);
    cObject* tree = screen->FindObject(kTree, -1);
    cObject* back = screen->FindObject("back", -1);
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(back, nullptr);

    const Pixel onTree = WhereNamed(*tree);
    ASSERT_GE(onTree.first, 0) << "the overlay never names " << kTree;
    const vec2 drag = screen->ScreenToWorld(vec2{static_cast<float>(kDrag), 0.0f}) - screen->ScreenToWorld(vec2{});
    const Positions before = AllPositions();
    const vec2 treeWas = tree->GetPosition();
    const vec2 backWas = back->GetPosition();
    PressAndDrag(onTree);
    EXPECT_EQ(Names(screen->GetSelection()), std::vector<std::string>{kTree});
    Release(onTree);
    EXPECT_EQ(Names(Moved(before, AllPositions())), std::vector<std::string>{kTree});
    EXPECT_NEAR(tree->GetPosition().x - treeWas.x, drag.x, kTolerance);
    EXPECT_NEAR(tree->GetPosition().y - treeWas.y, drag.y, kTolerance);
    EXPECT_NEAR((back->GetPosition() - backWas).Length(), 0.0f, kTolerance);
    EXPECT_EQ(NamedAt({onTree.first + kDrag, onTree.second}), tree);

    // A click takes whatever the overlay names, the home and buildings as well.
    for (const char* name : {"tree3", "house0", "home", "bridge1", "altar0"}) {
        cObject* object = screen->FindObject(name, -1);
        ASSERT_NE(object, nullptr) << name;
        const Pixel on = WhereNamed(*object);
        ASSERT_GE(on.first, 0) << "the overlay never names " << name;
        this->Click(on.first, on.second);
        EXPECT_EQ(Names(screen->GetSelection()), std::vector<std::string>{name});
    }

    const Pixel bare = WhereOnlyBackground(*back);
    ASSERT_GE(bare.first, 0) << "the overlay never names the background alone";
    const Positions settled = AllPositions();
    PressAndDrag(bare);
    EXPECT_NE(screen->GetEditorFlags() & kEditorRubberBand, 0u);
    EXPECT_EQ(screen->GetEditorFlags() & kEditorDragging, 0u);
    EXPECT_NEAR(screen->GetRubberBand().width, drag.x, kTolerance);
    EXPECT_TRUE(screen->GetSelection().empty());
    Release(bare);
    EXPECT_TRUE(Moved(settled, AllPositions()).empty());
}

class EditorDragScreenshotTest : public test::GameShot<EditorDrags<test::GameTour>> {
protected:
    EditorDragScreenshotTest() : GameShot("editor drag screenshot") {}
    Rect ScreenFrame(const cObject& object) const
    {
        Rect frame;
        object.GetFrameRect(frame, -1);
        return screen_->WorldToScreenBox(frame);
    }
};

TEST_F(EditorDragScreenshotTest, TheDraggedTreeLeavesItsPlaceAndTheBackgroundStays)
{
    cMagicWidget* screen = EditFirstLevel();
    ASSERT_NE(screen, nullptr);
    cObject* tree = screen->FindObject(kTree, -1);
    ASSERT_NE(tree, nullptr);
    const Pixel onTree = WhereNamed(*tree);
    ASSERT_GE(onTree.first, 0);
    const Rect was = ScreenFrame(*tree);
    DrawGame();
    const port::BackBufferImage before = image_;

    // No frame between the two pictures: only the drag tells them apart.
    PressAndDrag(onTree);
    Release(onTree);
    const Rect now = ScreenFrame(*tree);
    DrawGame();
    test::SaveShotPng(image_, kWidth, kHeight, "editor_drag.png");
    const auto changed = [&](int x, int y) {
        return test::Difference(test::PixelAt(before, kHeight, x, y), At(x, y)) > test::kChanged;
    };
    // The tree's old place shows the ground: most of its frame that the tree does
    // not cover now has changed.
    const Rect left{was.x, was.y, std::min(was.width, now.x - was.x), was.height};
    EXPECT_GT(test::CountInRect(left, kWidth, kHeight, changed), static_cast<int>(left.width * left.height) / 10);
    // Away from the tree and its overlay lines, and below the counters' lines at
    // the top (their draw count changes with the selection), nothing changed.
    const float reach = was.y + was.height + 60.0f;
    const float counters = static_cast<float>(kHeight) - kCounterLines;
    const Rect below{0.0f, 0.0f, static_cast<float>(kWidth), was.y - 20.0f};
    const Rect above{0.0f, reach, static_cast<float>(kWidth), counters - reach};
    const Rect beside{0.0f, 0.0f, was.x - 20.0f, counters};
    for (const Rect& area : {below, above, beside}) {
        EXPECT_EQ(test::CountInRect(area, kWidth, kHeight, changed), 0)
            << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
}

}  // namespace
