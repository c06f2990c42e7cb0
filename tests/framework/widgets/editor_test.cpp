// The level editor of a scene screen: entering it, picking and selecting, the rubber
// band, dragging, placing the palette's choice, scrolling with the right button, the
// key commands and the editor's tick.
#include <cmath>

#include "framework/objects/back.h"
#include "framework/objects/node.h"
#include "framework/widgets/editor_keys.h"
#include "tests/framework/widgets/editor_fixtures.h"

namespace {

using test::BoxObject;
using test::EditorTest;
namespace key = editor_key;

// Tolerance for comparing floats in positions, angles and the rubber band.
constexpr float kTolerance = 1e-4f;

// The "_info" event first turns the flags to 0, so after SetMode the info bit can only have come
// from entering the editor. The palette request is the only event sent: name "second" with 0 and
// 0.
TEST_F(EditorTest, EnteringTheEditor_ResetsChoiceAndFlagsAndAsksForThePalette)
{
    widget->OnGuiEvent(BoxObject::kType, "decor", 4);
    widget->OnGuiEvent(0, "_info", 0);
    ASSERT_EQ(widget->GetEditorFlags(), 0u);
    widget->ForceMode(kModePlay);
    widget->guiEvents.clear();

    widget->SetMode(kModeEditor);

    EXPECT_EQ(widget->GetMode(), kModeEditor);
    EXPECT_EQ(widget->GetEditorFlags(), static_cast<uint32_t>(kEditorInfo));
    EXPECT_EQ(widget->GetPendingType(), 0);
    EXPECT_TRUE(widget->GetPendingSprite().empty());
    ASSERT_EQ(widget->guiEvents.size(), 1u);
    EXPECT_EQ(widget->guiEvents[0].a, 0);
    EXPECT_EQ(widget->guiEvents[0].name, "second");
    EXPECT_EQ(widget->guiEvents[0].b, 0);
}

// A single Tab switches from the editor back to play.
TEST_F(EditorTest, Tab_ReturnsToPlayAndTheEditorNeverRefusesToLeave)
{
    widget->Key(key::kTab);
    EXPECT_EQ(widget->GetMode(), kModePlay);
}

// D turns the info bit off and then on again. F empties the selection and sends "_freeze" with 1.
TEST_F(EditorTest, GuiEvent_InfoTogglesTheInfoBitAndFreezeEmptiesTheSelection)
{
    AddBox(3, {100.0f, 100.0f});
    widget->ClickAt({100.0f, 100.0f});
    ASSERT_EQ(widget->GetSelection().size(), 1u);

    widget->Key(key::kD);
    EXPECT_EQ(widget->GetEditorFlags() & kEditorInfo, 0u);
    widget->Key(key::kD);
    EXPECT_EQ(widget->GetEditorFlags() & kEditorInfo, static_cast<uint32_t>(kEditorInfo));

    widget->Key(key::kF);
    EXPECT_TRUE(widget->GetSelection().empty());
    ASSERT_EQ(widget->guiEvents.back().name, "_freeze");
    EXPECT_EQ(widget->guiEvents.back().b, 1);
}

// S alone sends nothing; Ctrl+S sends "_save" with 2. The editor flags stay at the info bit only.
TEST_F(EditorTest, CtrlS_SendsTheSaveCommandWhichTheBaseLeavesToTheScreens)
{
    widget->Key(key::kS);
    EXPECT_TRUE(widget->guiEvents.empty());
    widget->control = true;
    widget->Key(key::kS);
    ASSERT_EQ(widget->guiEvents.size(), 1u);
    EXPECT_EQ(widget->guiEvents[0].name, "_save");
    EXPECT_EQ(widget->guiEvents[0].b, 2);
    EXPECT_EQ(widget->GetEditorFlags(), static_cast<uint32_t>(kEditorInfo));
}

// The box on layer 6 wins over both layer-2 boxes. With layer 6 frozen, the later-added layer-2
// box wins, because it is drawn last in its layer.
TEST_F(EditorTest, Click_OnOverlappingObjects_SelectsTheOneDrawnOnTop)
{
    BoxObject* onTop = AddBox(6, {100.0f, 100.0f});
    AddBox(2, {105.0f, 100.0f});
    BoxObject* drawnLastOfItsLayer = AddBox(2, {95.0f, 100.0f});

    widget->ClickAt({100.0f, 100.0f});
    EXPECT_EQ(widget->GetSelection(), ObjectList{onTop});
    EXPECT_EQ(widget->GetEditorFlags() & kEditorDragging, 0u);  // cleared by the release

    widget->SetLayerFrozen(6, true);
    widget->ClickAt({100.0f, 100.0f});
    EXPECT_EQ(widget->GetSelection(), ObjectList{drawnLastOfItsLayer});
}

// Boxes are 20 by 20 around their position, as the frame comment further down shows, so a covers
// 90..110 in x.
TEST_F(EditorTest, Press_TakesWhatTheOverlayNamesAndOnTheBackgroundAloneStartsARubberBand)
{
    auto* back = new cBack(widget.get());
    back->SetLayerField(0);
    widget->AddObject(back, 0);
    BoxObject* a = AddBox(3, {100.0f, 100.0f});
    BoxObject* b = AddBox(3, {300.0f, 100.0f});
    BoxObject* over = AddBox(5, {120.0f, 140.0f});

    // The press on a takes what the overlay names there: a, not the background
    // under it, and a drag moves a alone.
    widget->mouseWorld = {95.0f, 100.0f};
    widget->Tick();
    ASSERT_EQ(widget->GetHovered(), a);
    widget->Press();
    EXPECT_EQ(widget->GetSelection(), ObjectList{a});
    // The drag travels (0, 40), so a goes from (100, 100) to (100, 140) while b and the background
    // stay put.
    widget->MoveTo({95.0f, 140.0f});
    widget->Release();
    EXPECT_EQ(a->GetPosition(), (vec2{100.0f, 140.0f}));
    EXPECT_EQ(b->GetPosition(), (vec2{300.0f, 100.0f}));
    EXPECT_EQ(back->GetPosition(), (vec2{0.0f, 0.0f}));

    // On the background alone: a rubber band, which takes the background as well.
    widget->mouseWorld = {600.0f, 600.0f};
    widget->Tick();
    ASSERT_EQ(widget->GetHovered(), back);
    widget->Press();
    EXPECT_NE(widget->GetEditorFlags() & kEditorRubberBand, 0u);
    EXPECT_TRUE(widget->GetSelection().empty());
    // The band runs from (600, 600) to (250, 50). It holds the background and b at (300, 100), but
    // not a, which now spans 90..110 in x.
    widget->MoveTo({250.0f, 50.0f});
    widget->Release();
    EXPECT_EQ(widget->GetSelection(), (ObjectList{back, b}));

    // A selected object drags the whole selection; an object drawn over a selected
    // one is taken alone.
    widget->control = true;
    // Ctrl-clicking a adds it to back and b, so dragging a by 10 moves b by 10 as well. The later
    // click at 115 lands on over, which is drawn above a, and selects it alone.
    widget->ClickAt({100.0f, 140.0f});
    widget->control = false;
    widget->mouseWorld = {100.0f, 140.0f};
    widget->Press();
    widget->MoveTo({110.0f, 140.0f});
    widget->Release();
    EXPECT_EQ(a->GetPosition(), (vec2{110.0f, 140.0f}));
    EXPECT_EQ(b->GetPosition(), (vec2{310.0f, 100.0f}));
    widget->ClickAt({115.0f, 140.0f});
    EXPECT_EQ(widget->GetSelection(), ObjectList{over});
    EXPECT_EQ(a->GetPosition(), (vec2{110.0f, 140.0f}));
}

// At x = 102 both a (90..110) and b (94..114) are under the point, so both are added. At x = 92
// only a is, so only a is toggled off.
TEST_F(EditorTest, CtrlClick_TogglesEveryObjectUnderThePoint)
{
    BoxObject* a = AddBox(1, {100.0f, 100.0f});
    BoxObject* b = AddBox(4, {104.0f, 100.0f});
    BoxObject* other = AddBox(4, {300.0f, 100.0f});
    widget->ClickAt({300.0f, 100.0f});
    ASSERT_EQ(widget->GetSelection(), ObjectList{other});

    widget->control = true;
    widget->ClickAt({102.0f, 100.0f});
    EXPECT_EQ(widget->GetSelection(), (ObjectList{other, a, b}));
    widget->ClickAt({92.0f, 100.0f});  // only a lies under this point
    EXPECT_EQ(widget->GetSelection(), (ObjectList{other, b}));
}

// Frozen layer 2 and hidden layer 7 are skipped. x = 110 is the box's right edge and counts as
// outside; a miss also empties the list that was passed in.
TEST_F(EditorTest, Picking_SkipsFrozenAndHiddenLayersAndEdges)
{
    AddBox(2, {100.0f, 100.0f});
    BoxObject* visible = AddBox(5, {100.0f, 100.0f});
    AddBox(7, {100.0f, 100.0f});
    widget->SetLayerFrozen(2, true);
    widget->SetLayerHidden(7, true);

    ObjectList picked;
    EXPECT_EQ(widget->PickObjects(picked, {100.0f, 100.0f}), 1u);
    EXPECT_EQ(picked, ObjectList{visible});
    EXPECT_EQ(widget->PickObjects(picked, {110.0f, 100.0f}), 0u);  // on the edge: outside
    EXPECT_TRUE(picked.empty());

    widget->SetLayerFrozen(2, false);
    // Freezing a layer that does not exist changes nothing, so two boxes are picked once layer 2
    // is unfrozen.
    widget->SetLayerFrozen(42, true);  // no such layer: ignored
    EXPECT_EQ(widget->PickObjects(picked, {100.0f, 100.0f}), 2u);
}

// A band from (100, 100) to (50, 80) keeps its negative size of −50 by −20 until release. It is
// then read as 50..100 by 80..100. The box at (45, 75) overlaps it in 50..55 by 80..85, while the
// box at (40, 90) ends at x = 50 and only touches it.
TEST_F(EditorTest, RubberBand_DraggedUpLeft_SelectsTheObjectsOverlappingTheNormalisedRectangle)
{
    BoxObject* inside = AddBox(3, {75.0f, 90.0f});
    BoxObject* overlapping = AddBox(3, {45.0f, 75.0f});   // frame 35..55 x 65..85
    AddBox(3, {40.0f, 90.0f});                           // frame ends at x = 50: touches only
    AddBox(3, {200.0f, 200.0f});

    widget->mouseWorld = {100.0f, 100.0f};
    widget->Press();
    EXPECT_NE(widget->GetEditorFlags() & kEditorRubberBand, 0u);
    widget->MoveTo({50.0f, 80.0f});
    EXPECT_NEAR(widget->GetRubberBand().width, -50.0f, kTolerance);
    EXPECT_NEAR(widget->GetRubberBand().height, -20.0f, kTolerance);
    widget->Release();

    EXPECT_EQ(widget->GetSelection(), (ObjectList{inside, overlapping}));
    EXPECT_EQ(widget->GetEditorFlags() & (kEditorRubberBand | kEditorDragging), 0u);
    EXPECT_EQ(widget->GetRubberBand().width, 0.0f);
}

// The mouse travels from (302, 98) to (332, 88), so every selected box moves by (30, −10): a to
// (130, 90) and b to (330, 90). The third box was not selected and stays put.
TEST_F(EditorTest, Drag_OnTheSelection_MovesEverySelectedObjectByTheMouseTravel)
{
    BoxObject* a = AddBox(3, {100.0f, 100.0f});
    BoxObject* b = AddBox(3, {300.0f, 100.0f});
    AddBox(3, {500.0f, 100.0f});
    widget->ClickAt({100.0f, 100.0f});
    widget->control = true;
    widget->ClickAt({300.0f, 100.0f});
    widget->control = false;

    widget->mouseWorld = {302.0f, 98.0f};
    widget->Press();
    EXPECT_NE(widget->GetEditorFlags() & kEditorDragging, 0u);
    widget->MoveTo({312.0f, 108.0f});
    widget->MoveTo({332.0f, 88.0f});
    widget->Release();
    widget->MoveTo({400.0f, 400.0f});  // released: nothing follows

    EXPECT_EQ(a->GetPosition(), (vec2{130.0f, 90.0f}));
    EXPECT_EQ(b->GetPosition(), (vec2{330.0f, 90.0f}));
}

// The press creates the object at the mouse with id 1 and makes it the whole selection. It then
// follows the drag to (260, 140), and the pending choice remains for further placements.
TEST_F(EditorTest, PressWithAPendingType_PlacesANewObjectThatFollowsTheMouse)
{
    widget->OnGuiEvent(BoxObject::kType, "simple=stone", 2);
    widget->mouseWorld = {250.0f, 150.0f};
    widget->Press();

    ASSERT_EQ(widget->GetSelection().size(), 1u);
    cObject* placed = widget->GetSelection()[0];
    EXPECT_EQ(placed->GetTypeId(), BoxObject::kType);
    EXPECT_EQ(placed->GetSprite(), "simple=stone");
    EXPECT_EQ(placed->GetId(), 1);
    widget->MoveTo({260.0f, 140.0f});
    widget->Release();
    EXPECT_EQ(placed->GetPosition(), (vec2{260.0f, 140.0f}));
    EXPECT_EQ(widget->GetPendingType(), BoxObject::kType);  // the choice stays for more
}

// Type 999 creates nothing. The earlier selection is still emptied, and layer 9 stays empty.
TEST_F(EditorTest, PressWithAnUnknownPendingType_PlacesNothingAndEmptiesTheSelection)
{
    AddBox(3, {100.0f, 100.0f});
    widget->ClickAt({100.0f, 100.0f});
    widget->OnGuiEvent(999, "nothing", 0);
    widget->ClickAt({250.0f, 150.0f});
    EXPECT_TRUE(widget->GetSelection().empty());
    EXPECT_EQ(widget->GetLayers()[9].size(), 0u);
}

// The right press clears the pending type, the selection and the scroll velocity. A right drag of
// 10 pixels to the left then gives a velocity of +500 in x, opposite the mouse, and a drag length
// of 10.
TEST_F(EditorTest, RightPress_DropsTheChoiceAndSelectionAndRightDragThrowsTheView)
{
    AddBox(3, {100.0f, 100.0f});
    widget->ClickAt({100.0f, 100.0f});
    widget->OnGuiEvent(BoxObject::kType, "x", 1);
    widget->SetScrollVelocity({5.0f, 5.0f});

    widget->mouseScreen = {500.0f, 400.0f};
    widget->Press(2);
    EXPECT_EQ(widget->GetPendingType(), 0);
    EXPECT_TRUE(widget->GetSelection().empty());
    EXPECT_EQ(widget->GetScrollVelocity(), (vec2{0.0f, 0.0f}));

    widget->secondaryDown = true;
    widget->mouseScreen = {490.0f, 400.0f};
    widget->OnEvent(vrk::kWidgetMouseMove, 0);
    EXPECT_EQ(widget->GetScrollVelocity(), (vec2{500.0f, 0.0f}));
    EXPECT_NEAR(widget->GetDragLength(), 10.0f, kTolerance);
}

// One arrow key case: the key, whether Ctrl is held, and the total offset expected after five
// presses.
struct MoveKeyCase {
    uint32_t key;
    bool control;
    vec2 expected;
};

class EditorMoveKeyTest : public EditorTest, public ::testing::WithParamInterface<MoveKeyCase> {};

// Each press moves every selected box by 1, or by 10 with Ctrl; Up is +y. Five presses give 5 or
// 50.
TEST_P(EditorMoveKeyTest, ArrowKeysPressedFiveTimes_MoveEverySelectedObject)
{
    BoxObject* a = AddBox(3, {100.0f, 100.0f});
    BoxObject* b = AddBox(3, {300.0f, 100.0f});
    widget->control = true;
    widget->ClickAt({100.0f, 100.0f});
    widget->ClickAt({300.0f, 100.0f});
    widget->control = GetParam().control;

    for (int i = 0; i < 5; ++i) widget->Key(GetParam().key);

    EXPECT_EQ(a->GetPosition(), (vec2{100.0f, 100.0f} + GetParam().expected));
    EXPECT_EQ(b->GetPosition(), (vec2{300.0f, 100.0f} + GetParam().expected));
}

// The Down case with Ctrl gives −50 in y, ten times the plain step, in the direction opposite to
// Up.
INSTANTIATE_TEST_SUITE_P(Keys, EditorMoveKeyTest,
                         ::testing::Values(MoveKeyCase{key::kLeft, false, {-5.0f, 0.0f}},
                                           MoveKeyCase{key::kLeft, true, {-50.0f, 0.0f}},
                                           MoveKeyCase{key::kRight, false, {5.0f, 0.0f}},
                                           MoveKeyCase{key::kUp, false, {0.0f, 5.0f}},
                                           MoveKeyCase{key::kDown, true, {0.0f, -50.0f}}));

// Period turns by π/12 (15°) per press. Comma with Ctrl turns back by π/2 (90°), giving 2 × 15° −
// 90°.
TEST_F(EditorTest, CommaAndPeriod_TurnBy15DegreesOr90WithCtrl)
{
    BoxObject* box = AddBox(3, {100.0f, 100.0f});
    widget->ClickAt({100.0f, 100.0f});
    widget->Key(key::kPeriod);
    widget->Key(key::kPeriod);
    EXPECT_NEAR(box->GetAngle(), 2.0f * 0.2617994f, kTolerance);
    widget->control = true;
    widget->Key(key::kComma);
    EXPECT_NEAR(box->GetAngle(), 2.0f * 0.2617994f - 1.5707964f, kTolerance);
}

// Each M press steps the scale signs through (−1, 1), (−1, −1), (1, −1) and back to (1, 1); the
// third press leaves (1, −1).
TEST_F(EditorTest, M_CyclesTheScaleSignsAndThreePressesLeaveOneMinusOne)
{
    BoxObject* box = AddBox(3, {100.0f, 100.0f});
    widget->ClickAt({100.0f, 100.0f});
    const vec2 expected[] = {{-1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}};
    for (const vec2& scale : expected) {
        widget->Key(key::kM);
        EXPECT_EQ(box->GetScale(), scale);
    }
}

// Backspace empties the selection at once, but the box stays in layer 3 until the tick ends. It
// then leaves the layer with layer −1 and the removed state.
TEST_F(EditorTest, Backspace_EmptiesTheSelectionAtOnceAndRemovesAtTheEndOfTheTick)
{
    BoxObject* box = AddBox(3, {100.0f, 100.0f});
    widget->ClickAt({100.0f, 100.0f});
    widget->Key(key::kBackspace);

    EXPECT_TRUE(widget->GetSelection().empty());
    EXPECT_EQ(widget->GetLayers()[3].size(), 1u);
    widget->Tick();
    EXPECT_TRUE(widget->GetLayers()[3].empty());
    EXPECT_EQ(box->GetLayer(), -1);
    EXPECT_EQ(box->GetState(), kStateRemoved);
}

// The selection order is b, a, c. Moving it to layer 8 appends the boxes after resident, last
// selected first, giving c, a, b.
TEST_F(EditorTest, DigitKeys_MoveTheSelectionToThatLayerLastSelectedFirst)
{
    BoxObject* a = AddBox(1, {100.0f, 100.0f});
    BoxObject* b = AddBox(2, {200.0f, 100.0f});
    BoxObject* c = AddBox(3, {300.0f, 100.0f});
    BoxObject* resident = AddBox(8, {500.0f, 100.0f});
    widget->control = true;
    widget->ClickAt({200.0f, 100.0f});
    widget->ClickAt({100.0f, 100.0f});
    widget->ClickAt({300.0f, 100.0f});
    widget->control = false;

    widget->Key(key::kDigit0 + 8);

    EXPECT_EQ(widget->GetLayers()[8], (ObjectList{resident, c, a, b}));
    EXPECT_TRUE(widget->GetLayers()[1].empty());
    EXPECT_EQ(a->GetLayer(), 8);
}

// Minus puts c and d at the back of layer 4, last selected first, giving d, c, a, b. Plus then
// appends them at the end in the same order, giving a, b, d, c.
TEST_F(EditorTest, MinusAndPlus_SendTheSelectionToTheBackOrBringItToTheFront)
{
    BoxObject* a = AddBox(4, {100.0f, 100.0f});
    BoxObject* b = AddBox(4, {200.0f, 100.0f});
    BoxObject* c = AddBox(4, {300.0f, 100.0f});
    BoxObject* d = AddBox(4, {400.0f, 100.0f});
    widget->control = true;
    widget->ClickAt({300.0f, 100.0f});
    widget->ClickAt({400.0f, 100.0f});
    widget->control = false;

    widget->Key(key::kMinus);
    EXPECT_EQ(widget->GetLayers()[4], (ObjectList{d, c, a, b}));
    // Last selected first, so the first selected ends up drawn last.
    widget->Key(key::kPlus);
    EXPECT_EQ(widget->GetLayers()[4], (ObjectList{a, b, d, c}));
}

class LinkEditorTest : public EditorTest {
protected:
    // Creates the node through the widget and then places it; the static_cast relies on kTypeNode
    // making a cNode.
    cNode* AddNode(const vec2& position)
    {
        cObject* node = widget->CreateObject(kTypeNode, 0);
        node->SetPositionV(position);
        return static_cast<cNode*>(node);
    }
};

// In a selection of first, holder, second, the holder is the first object that is not a node, and
// both nodes attach to it in selection order. Their link id becomes the holder's id.
TEST_F(LinkEditorTest, N_AttachesTheSelectedNodesToTheFirstOtherObject)
{
    BoxObject* holder = AddBox(3, {100.0f, 100.0f});
    cNode* first = AddNode({200.0f, 100.0f});
    cNode* second = AddNode({300.0f, 100.0f});
    widget->control = true;
    for (const vec2 point : {vec2{200.0f, 100.0f}, vec2{100.0f, 100.0f}, vec2{300.0f, 100.0f}}) {
        widget->ClickAt(point);
    }
    widget->control = false;
    ASSERT_EQ(widget->GetSelection().size(), 3u);

    widget->Key(key::kN);
    EXPECT_EQ(holder->GetAttached(), (std::vector<cNode*>{first, second}));
    EXPECT_EQ(first->GetLinkId(), holder->GetId());

    // With only the holder selected and no nodes, N detaches every node it held.
    widget->ClickAt({700.0f, 700.0f});  // empty space: the selection goes
    widget->ClickAt({100.0f, 100.0f});
    ASSERT_EQ(widget->GetSelection(), ObjectList{holder});
    widget->Key(key::kN);
    EXPECT_TRUE(holder->GetAttached().empty());
}

// Layers 6 and 7 are frozen or hidden, so the hovered box is the one on layer 4. A cursor at (1,
// 767) gives an edge scroll of (−1000, 1000).
TEST_F(EditorTest, TickEditor_HoversTheTopObjectOfThePickableLayersAndScrollsAtTheEdges)
{
    AddBox(2, {100.0f, 100.0f});
    BoxObject* top = AddBox(4, {100.0f, 100.0f});
    AddBox(6, {100.0f, 100.0f});
    AddBox(7, {100.0f, 100.0f});
    widget->SetLayerFrozen(6, true);
    widget->SetLayerHidden(7, true);
    widget->mouseWorld = {100.0f, 100.0f};
    widget->cursorScreen = {1.0f, 767.0f};

    widget->Tick();

    EXPECT_EQ(widget->GetHovered(), top);
    EXPECT_EQ(widget->GetScrollVelocity(), (vec2{-1000.0f, 1000.0f}));

    widget->mouseWorld = {600.0f, 600.0f};
    // Over empty space nothing is hovered.
    widget->Tick();
    EXPECT_EQ(widget->GetHovered(), nullptr);
}

}  // namespace
