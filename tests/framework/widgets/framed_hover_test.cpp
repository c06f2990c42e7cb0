// A press takes what the last picture framed under the pointer: the tick run between
// that picture and the press may walk the object from under the pointer. A pointer
// moved since, or a framed object gone from the scene, leaves the press to what lies
// under the pointer at the press.
#include <gtest/gtest.h>

#include "framework/objects/small_math.h"
#include "framework/widgets/framed_hover.h"
#include "tests/framework/widgets/widget_fixtures.h"

namespace {

using test::TestWidget;

// An object that answers inside its square of the world, which it can walk.
class Walker : public test::ProbeObject {
public:
    Walker(cObjectOwner* owner, const Rect& square) : ProbeObject(owner), square(square) {}
    int32_t HitTest(const vec2& point) override { return IsPointInRect(square, point) ? 1 : 0; }
    Rect square;
};

constexpr vec2 kOnTheWalker{5.0f, 5.0f};
constexpr Rect kWalkedOn{20.0f, 0.0f, 10.0f, 10.0f};

class FramedHoverTest : public ::testing::Test {
protected:
    // A walker under the pointer, hovered by a tick and framed in a drawn picture,
    // then walked off the pointer by the next tick.
    Walker* FramedThenWalkedOff(int32_t layer = 5)
    {
        widget_.ForceMode(kModePlay);
        auto* walker = new Walker(&widget_, Rect{0.0f, 0.0f, 10.0f, 10.0f});
        walker->SetLayerField(layer);
        widget_.AddObject(walker, 0);
        widget_.mouseWorld = kOnTheWalker;
        widget_.Tick();
        EXPECT_EQ(widget_.GetHoveredObject(), walker);
        widget_.Draw();
        walker->square = kWalkedOn;
        widget_.Tick();
        return walker;
    }
    void Click()
    {
        widget_.OnEvent(vrk::kWidgetButtonDown, 0);
        widget_.OnEvent(vrk::kWidgetButtonUp, 0);
    }

    TestWidget widget_;
};

TEST_F(FramedHoverTest, PressATickAfterThePicture_TakesTheFramedWalker)
{
    Walker* walker = FramedThenWalkedOff();
    ASSERT_EQ(widget_.GetHoveredObject(), nullptr);
    Click();
    ASSERT_EQ(widget_.clicked.size(), 1u);
    EXPECT_EQ(widget_.clicked[0], walker);
}

TEST_F(FramedHoverTest, PointerMovedSinceThePicture_TakesWhatLiesUnderItNow)
{
    FramedThenWalkedOff();
    widget_.mouseWorld = vec2{15.0f, 5.0f};
    Click();
    EXPECT_TRUE(widget_.clicked.empty());
}

TEST_F(FramedHoverTest, FramedWalkerRemoved_ThePressTakesWhatLiesUnderThePointer)
{
    auto* behind = new Walker(&widget_, Rect{0.0f, 0.0f, 10.0f, 10.0f});
    behind->SetLayerField(1);
    widget_.AddObject(behind, 0);
    Walker* walker = FramedThenWalkedOff();
    widget_.RemoveObject(walker);
    widget_.Tick();
    Click();
    ASSERT_EQ(widget_.clicked.size(), 1u);
    EXPECT_EQ(widget_.clicked[0], behind);
}

TEST_F(FramedHoverTest, NoLongerHoverable_ThePressFramesNothing)
{
    FramedThenWalkedOff();
    widget_.ShowLetterbox();
    Click();
    EXPECT_TRUE(widget_.clicked.empty());
}

TEST(FramedHover, AnotherSceneOrAPickElsewhere_GivesNoFramedObject)
{
    FramedHover framed;
    framed.Picked(kOnTheWalker);
    framed.Drawn(7, 3);
    EXPECT_EQ(framed.SeenAt(kOnTheWalker, 3), 7);
    EXPECT_EQ(framed.SeenAt(kOnTheWalker, 4), 0);
    // A later pick counts only once a picture shows it.
    framed.Picked(vec2{1.0f, 1.0f});
    EXPECT_EQ(framed.SeenAt(kOnTheWalker, 3), 7);
    framed.Drawn(7, 3);
    EXPECT_EQ(framed.SeenAt(kOnTheWalker, 3), 0);
    framed.Clear();
    EXPECT_EQ(framed.SeenAt(vec2{1.0f, 1.0f}, 3), 0);
}

}  // namespace
