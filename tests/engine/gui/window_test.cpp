// A window and its default handler: control lookup, focus, hover tracking with the
// hover timer, routing of keys and buttons to the controls, drawing, deactivation and
// the locale change of the controls' text keys.
#include "engine/gui/window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gui/gui_handles.h"
#include "engine/gui/label_ctrl.h"
#include "engine/text/text_table.h"
#include "tests/engine/gui/gui_test_support.h"

namespace {

using Lines = std::vector<std::string>;
using test::RecordingCtrl;

class WindowTest : public test::GuiCoreTest {
protected:
    void SetUp() override
    {
        GuiCoreTest::SetUp();
        window = Open("w", 0, false, true);
        // back covers 0..500 and front, added later, sits inside it at 100..200, so both pass the
        // hit test at (150, 150) and the later control wins.
        back = new RecordingCtrl(window, "back", &seen, {0, 0, 500, 500});
        front = new RecordingCtrl(window, "front", &seen, {100, 100, 100, 100});
    }
    // A mouse move to a GUI point through the whole walk.
    void MoveTo(int32_t x, int32_t y) { gui().OnMouseMove(x, ClientY(y)); }
    // Gives the packed point as the decimal text that appears in the log lines.
    static std::string Packed(int32_t x, int32_t y) { return std::to_string(vrk::PackGuiPoint(x, y)); }

    vrk::cWindow* window = nullptr;
    RecordingCtrl* back = nullptr;
    RecordingCtrl* front = nullptr;
};

TEST_F(WindowTest, Controls_TakeTheirIndexAsIdAndAreFoundByName)
{
    // A control's id is its index in the window's control list.
    EXPECT_EQ(back->GetId(), 0);
    EXPECT_EQ(front->GetId(), 1);
    EXPECT_EQ(window->FindCtrl("front"), 1);
    // A missing name returns the control count, 2, which is also an index that GetCtrl answers
    // with null.
    EXPECT_EQ(window->FindCtrl("none"), 2);  // the count when missing
    EXPECT_EQ(window->GetCtrl(2), nullptr);
    EXPECT_EQ(window->GetCtrl(-1), nullptr);
    EXPECT_EQ(back->GetWindow(), window);
    EXPECT_EQ(back->GetGUI(), &gui());
}

TEST_F(WindowTest, Destruction_DeletesTheControlsAndTheyLeaveTheLiveSet)
{
    EXPECT_EQ(vrk::FindLiveWindow(window), window);
    EXPECT_EQ(vrk::FindLiveCtrl(front), front);
    const void* oldWindow = window;
    const void* oldCtrl = front;
    gui().AddWindow("w");  // replaces and destroys the window
    // The old pointers are kept as const void* and only looked up, never dereferenced, after the
    // window is gone.
    EXPECT_EQ(vrk::FindLiveWindow(oldWindow), nullptr);
    EXPECT_EQ(vrk::FindLiveCtrl(oldCtrl), nullptr);
    EXPECT_EQ(vrk::FindLiveCtrl(nullptr), nullptr);
}

TEST_F(WindowTest, SetFocus_TellsOnlyUsableControlsOfTheChange)
{
    window->SetFocus(back);
    window->SetFocus(back);  // no change: nothing sent
    front->Ignore(true);
    window->SetFocus(front);
    // back hears both its gain and its loss of focus; the ignored front is told nothing yet still
    // becomes the focus.
    EXPECT_EQ(seen, (Lines{"back 34 0 0", "back 35 0 0"}));
    EXPECT_EQ(window->GetFocus(), front);
    seen.clear();
    back->Show(false);
    window->SetFocus(nullptr);
    // The hidden back is not told that it lost focus, so nothing is logged.
    EXPECT_TRUE(seen.empty());
}

TEST_F(WindowTest, SendCtrlEvent_SkipsHiddenAndIgnoredControls)
{
    // A delivered event returns the control's answer, 0 by default, while a hidden, ignored or
    // null control is skipped and gives 1.
    EXPECT_EQ(vrk::SendCtrlEvent(front, vrk::kCtrlKeyDown, 1, 0), 0);
    front->Show(false);
    EXPECT_EQ(vrk::SendCtrlEvent(front, vrk::kCtrlKeyDown, 1, 0), 1);
    front->Show(true);
    front->Ignore(true);
    EXPECT_EQ(vrk::SendCtrlEvent(front, vrk::kCtrlKeyDown, 1, 0), 1);
    EXPECT_EQ(vrk::SendCtrlEvent(nullptr, vrk::kCtrlKeyDown, 1, 0), 1);
    // Only the first call reached a control.
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(WindowTest, MouseMove_HoversTheLastHitControlAndReportsEnterAndLeave)
{
    MoveTo(150, 150);
    EXPECT_EQ(window->GetHover(), front);
    // The window sees the move first, then front is entered and the window is told with front's id
    // 1, and last front gets the move with the packed point.
    EXPECT_EQ(seen, (Lines{"w 5 0 " + Packed(150, 150), "front 32 0 0", "w 32 0 1",
                           "front 5 0 " + Packed(150, 150)}));
    seen.clear();
    MoveTo(50, 50);
    // The old control is left and the window told before the new one is entered, and each of those
    // window lines carries that control's id.
    EXPECT_EQ(seen, (Lines{"w 5 0 " + Packed(50, 50), "front 33 0 0", "w 33 0 1", "back 32 0 0",
                           "w 32 0 0", "back 5 0 " + Packed(50, 50)}));
    seen.clear();
    MoveTo(600, 600);
    EXPECT_EQ(window->GetHover(), nullptr);
    // With no control under the mouse the hover is cleared and the hover timer is stopped at −1.
    EXPECT_EQ(window->GetHoverTimer(), -1.0f);
}

TEST_F(WindowTest, MouseMove_HoversAControlOnEveryClientPixelItIsDrawnOnAndNoneBeside)
{
    // "front" spans GUI 100..200 both ways: client columns 100..199 and rows 568..667.
    struct Spot {
        int32_t column;
        int32_t row;
        bool onFront;
    };
    // Each corner pixel of front is inside, and the pixel just past each side is outside.
    const Spot spots[] = {{100, 568, true},  {199, 568, true},  {100, 667, true},  {199, 667, true},
                          {99, 600, false},  {200, 600, false}, {150, 567, false}, {150, 668, false}};
    for (const Spot& spot : spots) {
        gui().OnMouseMove(spot.column, spot.row);
        EXPECT_EQ(window->GetHover() == front, spot.onFront) << spot.column << "," << spot.row;
    }
}

TEST_F(WindowTest, MouseMove_IgnoredControlIsSkippedEvenWhenItsHitTestSaysYes)
{
    front->Ignore(true);
    MoveTo(150, 150);
    // The hover falls through to back, which lies beneath front.
    EXPECT_EQ(window->GetHover(), back);
}

TEST_F(WindowTest, MouseMove_ConsumedWhenTheHoveredControlAnswersZero)
{
    MoveTo(150, 150);
    // The move is consumed while the hovered control answers 0 and not once it answers 1.
    EXPECT_TRUE(gui().OnMouseMove(151, ClientY(150)));
    front->answer = 1;
    EXPECT_FALSE(gui().OnMouseMove(152, ClientY(150)));
    EXPECT_FALSE(gui().OnMouseMove(900, ClientY(700)));  // nothing hovered
}

TEST_F(WindowTest, MouseMove_FocusedControlFollowsTheMouseOutsideItself)
{
    window->SetFocus(front);
    MoveTo(50, 50);
    seen.clear();
    MoveTo(60, 60);
    // The focused front still gets the move after the hovered back, although (60, 60) lies outside
    // front.
    EXPECT_EQ(seen, (Lines{"w 5 0 " + Packed(60, 60), "back 5 0 " + Packed(60, 60),
                           "front 5 0 " + Packed(60, 60)}));
}

TEST_F(WindowTest, HoverTimer_GivesExactlyOneEvent19UntilTheMouseLeavesAndEntersAgain)
{
    MoveTo(150, 150);
    auto count19 = [this] {
        return std::count_if(seen.begin(), seen.end(), [](const std::string& l) { return l.rfind("w 19 ", 0) == 0; });
    };
    // Forty updates of 1/30 s give about 1.33 s of hovering, yet only one hover-timer line,
    // carrying front's id 1, is logged.
    for (int i = 0; i < 40; ++i) gui().Update(1.0f / 30.0f);
    EXPECT_EQ(count19(), 1);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "w 19 0 1"), seen.end());
    // A move within the same control does not restart the timer.
    MoveTo(151, 151);  // same control: the timer stays stopped
    for (int i = 0; i < 40; ++i) gui().Update(1.0f / 30.0f);
    EXPECT_EQ(count19(), 1);
    // Entering another control restarts the timer, so a second line follows.
    MoveTo(50, 50);
    for (int i = 0; i < 40; ++i) gui().Update(1.0f / 30.0f);
    EXPECT_EQ(count19(), 2);
}

TEST_F(WindowTest, Update_ReachesOnlyUsableControls)
{
    back->Show(false);
    gui().Update(0.1f);
    gui().Update(0.1f);
    // The hidden back gets no update; the window and front get theirs.
    EXPECT_EQ(seen, (Lines{"w 2 100 0", "front 2 100 0"}));
}

TEST_F(WindowTest, LeftDown_FocusesAnEnabledHoveredControlThatConsumesIt)
{
    MoveTo(150, 150);
    seen.clear();
    front->Enable(false);
    // A disabled control is not pressed into focus, and the press is not consumed.
    EXPECT_FALSE(gui().OnMouseButton(150, ClientY(150), 0, false));
    EXPECT_EQ(window->GetFocus(), nullptr);
    front->Enable(true);
    front->answer = 1;
    // A control that answers 1 does not consume the press and is not focused.
    EXPECT_FALSE(gui().OnMouseButton(150, ClientY(150), 0, false));
    EXPECT_EQ(window->GetFocus(), nullptr);
    front->answer = 0;
    seen.clear();
    EXPECT_TRUE(gui().OnMouseButton(150, ClientY(150), 0, false));
    EXPECT_EQ(window->GetFocus(), front);
    // front sees the press and then gains the focus.
    EXPECT_EQ(seen, (Lines{"w 6 0 " + Packed(150, 150), "front 6 0 " + Packed(150, 150), "front 34 0 0"}));
}

TEST_F(WindowTest, LeftUp_GoesToTheHoveredAndTheFocusedControl)
{
    window->SetFocus(back);
    MoveTo(150, 150);
    seen.clear();
    // The release goes to the hovered front and then to the focused back, and here it is reported
    // as not consumed.
    EXPECT_FALSE(gui().OnMouseButton(150, ClientY(150), 0, true));
    EXPECT_EQ(seen, (Lines{"w 7 0 " + Packed(150, 150), "front 7 0 " + Packed(150, 150),
                           "back 7 0 " + Packed(150, 150)}));
}

TEST_F(WindowTest, Keys_GoToTheFocusedControlAndConsumeWhenItAnswersZero)
{
    // With no focused control a key is not consumed.
    EXPECT_FALSE(gui().OnKey(65));  // no focus
    window->SetFocus(front);
    EXPECT_TRUE(gui().OnKey(65));
    front->answer = 1;
    // Characters go the same way as keys: an answer of 1 means not consumed.
    EXPECT_FALSE(gui().OnChar(66));
}

TEST_F(WindowTest, Deactivation_ClearsFocusAndHover)
{
    window->SetFocus(back);
    MoveTo(150, 150);
    seen.clear();
    window->GetFunction()->OnEvent(window, vrk::kWndDeactivated, 0, 0);
    EXPECT_EQ(window->GetFocus(), nullptr);
    EXPECT_EQ(window->GetHover(), nullptr);
    EXPECT_EQ(window->GetHoverTimer(), -1.0f);
    // Deactivation takes the focus from back, then makes front leave and tells the window with
    // front's id, and stops the hover timer.
    EXPECT_EQ(seen, (Lines{"w 16 0 0", "back 35 0 0", "front 33 0 0", "w 33 0 1"}));
}

TEST_F(WindowTest, Draw_DrawsShownControlsInVectorOrder)
{
    front->Ignore(true);  // ignored controls still draw
    back->Show(false);
    new RecordingCtrl(window, "third", &seen);
    gui().Draw();
    // The window draws first, then the shown controls in the order they were added; the hidden
    // back is skipped.
    EXPECT_EQ(seen, (Lines{"w 1 0 0", "front draw", "third draw"}));
}

TEST_F(WindowTest, LocaleChange_ReplacesTextsWhoseKeyStartsWithABracket)
{
    auto* keyed = new vrk::cLabelCtrl(window, "keyed");
    auto* plain = new vrk::cLabelCtrl(window, "plain");
    // Only a text beginning with "[" is kept as a key to look up again when the locale changes.
    keyed->SetText("[Title]", 0);
    plain->SetText("Title", 0);
    vrk::TextTable()["[Title]"] = "Titel";
    // The plain text has a table entry too, but it is never looked up because it has no bracket.
    vrk::TextTable()["Title"] = "Nope";
    gui().OnLocaleChanged();
    EXPECT_EQ(keyed->GetText(), "Titel");
    EXPECT_EQ(keyed->GetTextKey(), "[Title]");
    EXPECT_EQ(plain->GetText(), "Title");
    // Removing the entry makes the next locale change look up a key that is no longer there.
    vrk::TextTable().erase("[Title]");
    gui().OnLocaleChanged();
    EXPECT_EQ(keyed->GetText(), "");  // a missing key gives an empty text
}

}  // namespace
