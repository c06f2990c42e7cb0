// The frame control: its frame settings and the nine (or eight) cells it draws.
#include "engine/gui/frame_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/render/vertex_batch.h"
#include "tests/engine/gui/gui_test_support.h"

namespace {

class FrameCtrlTest : public test::GuiCoreTest {
protected:
    void SetUp() override
    {
        GuiCoreTest::SetUp();
        frame = new vrk::cFrameCtrl(Open("w"), "frame");
        // The texture is put in the shared texture map before SetTexture runs, so the lookup by
        // name finds it.
        vrk::GetTextureMap()["skin"] = std::make_shared<vrk::cTexture>("skin");
        frame->SetTexture("skin", 0);
    }
    uint32_t DrawnVertices()
    {
        // The batch is cleared first, so the count covers only this one Draw.
        game->batch->Clear();
        frame->Draw();
        return game->batch->UsedVertices();
    }
    vrk::cFrameCtrl* frame = nullptr;
};

TEST_F(FrameCtrlTest, SetFrameAndUVFrame_StoreRectanglesAndBorders)
{
    frame->SetFrame({10, 20, 200, 100}, 8, 6, 0);
    frame->SetUVFrame({0, 0, 0.5f, 0.5f}, 0.1f, 0.2f, 0);
    EXPECT_EQ(frame->GetRect(), (vrk::GuiRect{10, 20, 200, 100}));
    EXPECT_EQ(frame->GetBorderX(), 8.0f);
    EXPECT_EQ(frame->GetBorderY(), 6.0f);
    EXPECT_EQ(frame->GetUVRect(), (vrk::GuiRect{0, 0, 0.5f, 0.5f}));
    EXPECT_EQ(frame->GetBorderU(), 0.1f);
    EXPECT_EQ(frame->GetBorderV(), 0.2f);
    EXPECT_TRUE(frame->HitTest(11, 21));
    // The right edge x = 10 + 200 = 210 is outside.
    EXPECT_FALSE(frame->HitTest(210, 21));
    EXPECT_STREQ(frame->GetClassName(), "cFrameCtrl");
}

TEST_F(FrameCtrlTest, Draw_LeavesOutTheCentreCellOnlyWhenAsked)
{
    frame->SetFrame({10, 20, 200, 100}, 8, 6, 0);
    const uint32_t withCentre = DrawnVertices();
    frame->SetDrawCenter(false);
    const uint32_t withoutCentre = DrawnVertices();
    EXPECT_GT(withCentre, 0u);
    // Every cell adds the same number of vertices, so a full draw is a multiple of nine cells.
    EXPECT_EQ(withCentre % 9, 0u);
    // Turning the centre off removes exactly one cell's share and leaves the other eight.
    EXPECT_EQ(withoutCentre, withCentre / 9 * 8);
    frame->SetColor(0.0f, 1.0f, 0.0f, 0);
    DrawnVertices();
    // SetColor takes no alpha, so green is packed with a full alpha as 0xFF00FF00.
    EXPECT_EQ(game->batch->vertices[0].color, 0xFF00FF00u);
}

TEST_F(FrameCtrlTest, NegativeSizes_DrawAndHitToTheLowerLeftOfTheAnchor)
{
    // The anchor (300, 200) with sizes −200 and −100 covers x 100..300 and y 100..200.
    frame->SetFrame({300, 200, -200, -100}, 8, 6, 0);
    // Stored as given, so the anchor and the direction are kept.
    EXPECT_EQ(frame->GetRect(), (vrk::GuiRect{300, 200, -200, -100}));
    ASSERT_GT(DrawnVertices(), 0u);
    // The starting values lie beyond any coordinate drawn, so the first vertex sets all four
    // bounds.
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (uint32_t i = 0; i < game->batch->UsedVertices(); ++i) {
        const vrk::BatchVertex& vertex = game->batch->vertices[i];
        minX = std::min(minX, vertex.x);
        maxX = std::max(maxX, vertex.x);
        minY = std::min(minY, vertex.y);
        maxY = std::max(maxY, vertex.y);
    }
    EXPECT_FLOAT_EQ(minX, 100.0f);
    EXPECT_FLOAT_EQ(maxX, 300.0f);
    EXPECT_FLOAT_EQ(minY, 100.0f);
    EXPECT_FLOAT_EQ(maxY, 200.0f);
    // Left and top edges inside, right and bottom ones outside, whichever way the
    // frame was stored.
    EXPECT_TRUE(frame->HitTest(150, 150));
    EXPECT_TRUE(frame->HitTest(100, 150));
    // y grows upward here, so y = 200 is the top edge and is a hit, while y = 100 is the bottom
    // edge and is not.
    EXPECT_TRUE(frame->HitTest(150, 200));
    EXPECT_FALSE(frame->HitTest(300, 150));
    EXPECT_FALSE(frame->HitTest(150, 100));
    EXPECT_FALSE(frame->HitTest(350, 150));
    // NormalisedRect turns a negative height into a positive one and moves the origin: y 20 +
    // (−40) = −20, height 40.
    EXPECT_EQ(vrk::NormalisedRect({10, 20, 30, -40}), (vrk::GuiRect{10, -20, 30, 40}));
}

}  // namespace
