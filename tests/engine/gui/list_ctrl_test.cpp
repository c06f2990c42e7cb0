// The list base: the visible run, selection in single and multiple mode with its
// notifications, disabled rows, hover tracking and out-of-range indexes.
#include "engine/gui/list_ctrl.h"

#include <gtest/gtest.h>

#include "engine/gui/image_ctrl.h"
#include "tests/engine/gui/sys_ctrl_test_support.h"

namespace {

using test::SeenEvent;
constexpr int32_t kSelection = vrk::kWndListSelection;

// An item that records the events the list gives it.
class RecordingItem : public vrk::cImageCtrl {
public:
    // The item is built with no window of its own; it logs each code into the shared vector before
    // the image control handles it.
    explicit RecordingItem(std::vector<int32_t>* codes) : vrk::cImageCtrl(nullptr, "item"), codes_(codes) {}
    int32_t OnEvent(int32_t code, intptr_t first, intptr_t second) override
    {
        codes_->push_back(code);
        return vrk::cImageCtrl::OnEvent(code, first, second);
    }

private:
    std::vector<int32_t>* codes_;
};

class ListCtrlTest : public test::SysCtrlTest {
protected:
    // A list of the given height at (0, 0), 100 wide, with count items of 16 units.
    vrk::cListCtrl* MakeList(float height, uint32_t count)
    {
        auto* list = new vrk::cListCtrl(window, "list");
        list->SetRect(vrk::GuiRect{0.0f, 0.0f, 100.0f, height}, 0);
        // Item i carries the data value i × 10, so the data shows where an item ended up after
        // inserts and deletes.
        for (uint32_t i = 0; i < count; ++i) list->InsertItem(i, std::make_unique<RecordingItem>(&itemCodes), i * 10);
        return list;
    }
    // Direct window events the list sent (53 only).
    std::vector<SeenEvent> Selections()
    {
        std::vector<SeenEvent> events;
        for (const SeenEvent& event : seen) {
            if (event.code == kSelection) events.push_back(event);
        }
        // Clearing the log makes each call return only the selections since the previous call.
        seen.clear();
        return events;
    }
    void Hover(vrk::cListCtrl& list, float y)
    {
        // The point (50, y) is packed into the second value; x 50 lies inside the 100-wide list.
        list.OnEvent(vrk::kCtrlMouseMove, 0, vrk::PackGuiPoint(50, static_cast<int32_t>(y)));
    }

    std::vector<int32_t> itemCodes;
};

TEST_F(ListCtrlTest, VisibleCount_IsWholeRowsAndEnsureVisibleScrollsTheLeastNeeded)
{
    vrk::cListCtrl* list = MakeList(100.0f, 12);
    // 100 / 16 = 6.25, so six whole rows fit.
    EXPECT_EQ(list->GetVisibleCount(), 6u);
    list->EnsureVisible(10);
    // The least scroll that shows row 10 with six rows is 10 − 6 + 1 = 5, showing rows 5..10.
    EXPECT_EQ(list->GetFirstVisible(), 5u);
    EXPECT_TRUE(list->IsVisible(10));
    EXPECT_FALSE(list->IsVisible(4));
    list->EnsureVisible(7);  // already visible: no scroll
    EXPECT_EQ(list->GetFirstVisible(), 5u);
    // Row 2 lies above the run, so it becomes the first visible row.
    list->EnsureVisible(2);
    EXPECT_EQ(list->GetFirstVisible(), 2u);
    list->EnsureVisible(12);  // beyond the rows: ignored
    list->SetFirstVisible(40);
    // Neither the index 12 beyond the rows nor the first row 40 beyond the count changes anything.
    EXPECT_EQ(list->GetFirstVisible(), 2u);
}

TEST_F(ListCtrlTest, Layout_RunsRowsDownFromTheTopEdgeAsWideAsTheList)
{
    vrk::cListCtrl* list = MakeList(100.0f, 8);
    list->Move(10.0f, 20.0f);
    // After the move the top edge is at 20 + 100 = 120, so row 0 sits at 120 − 16 = 104, row 1 at
    // 88 and row 5 at 120 − 96 = 24.
    EXPECT_EQ(list->GetItem(0)->GetRect(), (vrk::GuiRect{10.0f, 104.0f, 100.0f, 16.0f}));
    EXPECT_EQ(list->GetItem(1)->GetRect(), (vrk::GuiRect{10.0f, 88.0f, 100.0f, 16.0f}));
    EXPECT_EQ(list->GetItem(5)->GetRect(), (vrk::GuiRect{10.0f, 24.0f, 100.0f, 16.0f}));
    // Rows outside the visible run are not placed.
    EXPECT_EQ(list->GetItem(6)->GetRect(), vrk::GuiRect{});
    list->SetFirstVisible(2);
    // With row 2 first, it takes the top slot that row 0 held.
    EXPECT_EQ(list->GetItem(2)->GetRect(), (vrk::GuiRect{10.0f, 104.0f, 100.0f, 16.0f}));
}

TEST_F(ListCtrlTest, SetRectWithItemSizeMode_ChangesTheRowHeightWithoutMovingTheList)
{
    vrk::cListCtrl* list = MakeList(100.0f, 8);
    // In this mode the rectangle gives the item size and the list keeps its own place and size.
    list->SetRect(vrk::GuiRect{500.0f, 500.0f, 30.0f, 20.0f}, vrk::cListCtrl::kRectItemSize);
    EXPECT_EQ(list->GetRect(), (vrk::GuiRect{0.0f, 0.0f, 100.0f, 100.0f}));
    EXPECT_EQ(list->GetItemHeight(), 20.0f);
    EXPECT_EQ(list->GetItemWidth(), 30.0f);
    // 100 / 20 = 5 rows fit, row 1 sits at 100 − 40 = 60, and rows stay as wide as the list, not
    // the item width of 30.
    EXPECT_EQ(list->GetVisibleCount(), 5u);
    EXPECT_EQ(list->GetItem(1)->GetRect(), (vrk::GuiRect{0.0f, 60.0f, 100.0f, 20.0f}));
}

TEST_F(ListCtrlTest, SingleSelect_MovesTheSelectionAndNotifiesEachChange)
{
    vrk::cListCtrl* list = MakeList(100.0f, 4);
    list->SetSelected(0, true, true);
    EXPECT_EQ(Selections(), (std::vector<SeenEvent>{{kSelection, 0, list->GetId()}}));
    list->SetSelected(2, true, true);
    // In single mode, selecting row 2 first reports row 0 losing its selection and then row 2
    // gaining it.
    EXPECT_EQ(Selections(), (std::vector<SeenEvent>{{kSelection, 0, list->GetId()}, {kSelection, 2, list->GetId()}}));
    EXPECT_FALSE(list->IsSelected(0));
    EXPECT_TRUE(list->IsSelected(2));
    list->SetSelected(2, true, true);
    // Selecting the row that is already selected changes nothing and reports nothing.
    EXPECT_TRUE(Selections().empty());
    list->SetSelected(1, true, false);  // without notify: silent
    EXPECT_TRUE(Selections().empty());
    // The silent selection of row 1 also dropped row 2, so the next selected row from 0 is row 1.
    EXPECT_EQ(list->FindNextSelected(0), 1u);
    list->SetSelected(1, false, true);
    EXPECT_EQ(Selections(), (std::vector<SeenEvent>{{kSelection, 1, list->GetId()}}));
    // With nothing selected the search returns the item count, 4.
    EXPECT_EQ(list->FindNextSelected(0), 4u);
}

TEST_F(ListCtrlTest, PressOnAHoveredRow_TogglesInMultiselectAndSelectsOnceInSingleMode)
{
    vrk::cListCtrl* list = MakeList(100.0f, 4);
    list->SetMultiselect(true);
    Hover(*list, 70.0f);  // row 1: y 68..84
    EXPECT_EQ(list->GetHovered(), 1);
    list->OnEvent(vrk::kCtrlLeftDown, 0, 0);
    EXPECT_TRUE(list->IsSelected(1));
    // A second press on the same row in multiselect mode clears it, and each change is reported
    // with index 1.
    list->OnEvent(vrk::kCtrlLeftDown, 0, 0);
    EXPECT_FALSE(list->IsSelected(1));
    EXPECT_EQ(Selections(), (std::vector<SeenEvent>{{kSelection, 1, list->GetId()}, {kSelection, 1, list->GetId()}}));

    list->SetMultiselect(false);
    // In single mode the first press selects row 1; the second press leaves it selected and
    // reports nothing.
    list->OnEvent(vrk::kCtrlLeftDown, 0, 0);
    list->OnEvent(vrk::kCtrlLeftDown, 0, 0);
    EXPECT_TRUE(list->IsSelected(1));
    EXPECT_EQ(Selections(), (std::vector<SeenEvent>{{kSelection, 1, list->GetId()}}));
}

TEST_F(ListCtrlTest, DisabledRow_IgnoresSelectionAndPresses)
{
    vrk::cListCtrl* list = MakeList(100.0f, 4);
    list->EnableItem(1, false);
    EXPECT_TRUE(list->IsItemDisabled(1));
    EXPECT_FALSE(list->IsItemEnabled(1));
    // The disabled row refuses selection both by call, even with notify, and by a press while
    // hovered.
    list->SetSelected(1, true, true);
    Hover(*list, 70.0f);
    list->OnEvent(vrk::kCtrlLeftDown, 0, 0);
    EXPECT_FALSE(list->IsSelected(1));
    EXPECT_TRUE(Selections().empty());
}

TEST_F(ListCtrlTest, Hover_EntersAndLeavesItemsAndFollowsThePointer)
{
    vrk::cListCtrl* list = MakeList(100.0f, 8);
    Hover(*list, 90.0f);  // row 0
    Hover(*list, 70.0f);  // row 1
    Hover(*list, 70.0f);  // still row 1: only the move
    // Each row change gives the old row one code before the new row gets its pair, and staying on
    // a row repeats only the last code.
    EXPECT_EQ(itemCodes, (std::vector<int32_t>{32, 5, 33, 32, 5, 5}));
    itemCodes.clear();
    list->OnEvent(vrk::kCtrlMouseLeft, 0, 0);
    EXPECT_EQ(itemCodes, (std::vector<int32_t>{33}));
    // Leaving the list tells the hovered row and clears the hover.
    EXPECT_EQ(list->GetHovered(), vrk::cListCtrl::kNoItem);
    // y 150 lies above the list's top edge at 100, so no row is hovered.
    Hover(*list, 150.0f);  // above the list
    EXPECT_EQ(list->GetHovered(), vrk::cListCtrl::kNoItem);
}

TEST_F(ListCtrlTest, ThroughTheWindow_TheListIsHitAndAPressSelectsTheRowUnderThePointer)
{
    vrk::cListCtrl* list = MakeList(100.0f, 4);
    // Row 3 spans y 36..52 and row 2 spans 52..68; the top edge counts as inside and the bottom
    // one does not, so y = 52 picks row 3.
    Click(50.0f, 52.0f);  // on the border of rows 2 and 3: the lower row's top edge
    EXPECT_TRUE(list->IsSelected(3));
    Click(50.0f, 53.0f);
    EXPECT_TRUE(list->IsSelected(2));
    // The press through the window also gives the list the focus.
    EXPECT_EQ(window->GetFocus(), list);
}

class ListOutOfRangeTest : public ListCtrlTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(ListOutOfRangeTest, IndexAtOrBeyondTheCount_ChangesNothingAndAnswersTheDefaults)
{
    vrk::cListCtrl* list = MakeList(100.0f, 3);
    const uint32_t index = GetParam();
    // Every setter is tried on the bad index before any getter, so one that wrongly acted would
    // show in the checks below.
    list->SetItemData(index, 99);
    list->SetSelected(index, true, true);
    list->EnableItem(index, false);
    list->DeleteItem(index);
    EXPECT_EQ(list->GetItemData(index), 0);
    EXPECT_FALSE(list->IsSelected(index));
    // An index past the end reads as disabled and never selected, with data 0.
    EXPECT_TRUE(list->IsItemDisabled(index));
    EXPECT_FALSE(list->IsItemEnabled(index));
    EXPECT_EQ(list->GetItemCount(), 3u);
    EXPECT_EQ(list->GetItemData(2), 20);
    EXPECT_TRUE(Selections().empty());
}

// The cases are the count itself, one past it and the largest uint32_t.
INSTANTIATE_TEST_SUITE_P(Indexes, ListOutOfRangeTest, ::testing::Values(3u, 4u, 0xFFFFFFFFu));

TEST_F(ListCtrlTest, Insert_PutsTheItemBeforeTheIndexOrAppendsBeyondTheCount)
{
    vrk::cListCtrl* list = MakeList(100.0f, 2);  // data 0, 10
    // Index 1 puts the new item before the old item 1, index 1000 past the count appends, and a
    // null item is not inserted.
    list->InsertItem(1, std::make_unique<RecordingItem>(&itemCodes), 5);
    list->InsertItem(1000, std::make_unique<RecordingItem>(&itemCodes), 99);
    list->InsertItem(0, nullptr, 7);  // nothing to insert
    ASSERT_EQ(list->GetItemCount(), 4u);
    EXPECT_EQ(list->GetItemData(0), 0);
    EXPECT_EQ(list->GetItemData(1), 5);
    EXPECT_EQ(list->GetItemData(2), 10);
    EXPECT_EQ(list->GetItemData(3), 99);
}

TEST_F(ListCtrlTest, Delete_ClearsTheHoverAndAnEmptiedListStartsAtItsTop)
{
    vrk::cListCtrl* list = MakeList(100.0f, 12);
    list->EnsureVisible(11);
    // After scrolling to row 11, row 6 is the first visible row, so y 90 hovers it.
    Hover(*list, 90.0f);
    EXPECT_NE(list->GetHovered(), vrk::cListCtrl::kNoItem);
    list->DeleteItem(6);
    // Deleting the hovered row clears the hover.
    EXPECT_EQ(list->GetHovered(), vrk::cListCtrl::kNoItem);
    EXPECT_EQ(list->GetItemCount(), 11u);
    list->DeleteAllItems();
    EXPECT_EQ(list->GetItemCount(), 0u);
    // Emptying the list resets the first visible row to 0, so a new item at index 0 is visible at
    // once.
    EXPECT_EQ(list->GetFirstVisible(), 0u);
    list->InsertItem(0, std::make_unique<RecordingItem>(&itemCodes), 0);
    EXPECT_TRUE(list->IsVisible(0));
}

TEST_F(ListCtrlTest, RowsWithoutHeight_ShowNothingAndScrollSafely)
{
    vrk::cListCtrl* list = MakeList(100.0f, 4);
    list->SetRect(vrk::GuiRect{0.0f, 0.0f, 0.0f, 0.0f}, vrk::cListCtrl::kRectItemSize);
    // A zero item height gives no visible rows.
    EXPECT_EQ(list->GetVisibleCount(), 0u);
    list->EnsureVisible(3);
    // With no rows visible, EnsureVisible puts the requested row first.
    EXPECT_EQ(list->GetFirstVisible(), 3u);
    // A negative item height also gives no visible rows, and drawing the list afterwards must
    // still work.
    list->SetRect(vrk::GuiRect{0.0f, 0.0f, 10.0f, -16.0f}, vrk::cListCtrl::kRectItemSize);
    EXPECT_EQ(list->GetVisibleCount(), 0u);
    list->Draw();
}

}  // namespace
