// A press takes what the last picture framed under the pointer: the tick run between
// that picture and the press may walk the object from under the pointer. A pointer
// moved since, or a framed object gone from the scene, leaves the press to what lies
// under the pointer at the press.
#include <gtest/gtest.h>

#include <vector>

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
constexpr Rect kUnderThePointer{0.0f, 0.0f, 10.0f, 10.0f};

// What happens between the picture that framed the walker and the press, besides
// the tick that walked it off the pointer.
enum class Meanwhile { kNothing, kPointerMoved, kWalkerRemoved, kLetterbox };

// A walker under the pointer, in front of a still object, is hovered by a tick and
// framed in a drawn picture; the next tick walks it off the pointer. The press and
// release then take the walker the picture framed, unless the pointer moved (what
// lies under it now), the walker left the scene (the object behind it) or the
// scene stopped taking the pointer (nothing).
TEST(FramedHoverTest, PressATickAfterThePicture_TakesTheFramedWalkerWhileThePointerAndTheWalkerStay)
{
    for (const Meanwhile meanwhile :
         {Meanwhile::kNothing, Meanwhile::kPointerMoved, Meanwhile::kWalkerRemoved, Meanwhile::kLetterbox}) {
        SCOPED_TRACE(static_cast<int>(meanwhile));
        TestWidget widget;
        widget.ForceMode(kModePlay);
        auto* behind = new Walker(&widget, kUnderThePointer);
        behind->SetLayerField(1);
        widget.AddObject(behind, 0);
        auto* walker = new Walker(&widget, kUnderThePointer);
        walker->SetLayerField(5);
        widget.AddObject(walker, 0);
        widget.mouseWorld = kOnTheWalker;
        widget.Tick();
        ASSERT_EQ(widget.GetHoveredObject(), walker);
        widget.Draw();
        walker->square = Rect{20.0f, 0.0f, 10.0f, 10.0f};
        widget.Tick();
        ASSERT_EQ(widget.GetHoveredObject(), behind);

        cObject* expected = walker;
        if (meanwhile == Meanwhile::kPointerMoved) {
            widget.mouseWorld = vec2{15.0f, 5.0f};
            expected = nullptr;
        } else if (meanwhile == Meanwhile::kWalkerRemoved) {
            widget.RemoveObject(walker);
            widget.Tick();
            expected = behind;
        } else if (meanwhile == Meanwhile::kLetterbox) {
            widget.ShowLetterbox();
            expected = nullptr;
        }
        widget.OnEvent(vrk::kWidgetButtonDown, 0);
        widget.OnEvent(vrk::kWidgetButtonUp, 0);
        EXPECT_EQ(widget.clicked, expected != nullptr ? std::vector<cObject*>{expected} : std::vector<cObject*>{});
    }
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
