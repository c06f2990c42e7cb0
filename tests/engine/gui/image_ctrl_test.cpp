// The image control: geometry, texture lookup, colour and its quad.
#include "engine/gui/image_ctrl.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/render/vertex_batch.h"
#include "tests/engine/gui/gui_test_support.h"

namespace {

class ImageCtrlTest : public test::GuiCoreTest {
protected:
    void SetUp() override
    {
        GuiCoreTest::SetUp();
        image = new vrk::cImageCtrl(Open("w"), "image");
    }
    vrk::cImageCtrl* image = nullptr;
};

TEST_F(ImageCtrlTest, Defaults_FullTextureWhiteNoPicture)
{
    // By default the control uses the whole texture, white, with no texture set.
    EXPECT_EQ(image->GetUVRect(), (vrk::GuiRect{0, 0, 1, 1}));
    EXPECT_EQ(image->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_STREQ(image->GetClassName(), "cImageCtrl");
}

TEST_F(ImageCtrlTest, HitTest_TakesTheLeftAndTopBordersButNotTheRightAndBottomOnes)
{
    // The rectangle covers x 10..40 and y 20..60; since y grows upward, 60 is the top edge and 20
    // the bottom one.
    image->SetRect({10, 20, 30, 40}, 0);
    EXPECT_TRUE(image->HitTest(11, 21));
    EXPECT_TRUE(image->HitTest(10, 30));
    EXPECT_FALSE(image->HitTest(40, 30));
    // The bottom edge y = 20 is outside, while the top edge y = 60 at the next check is inside.
    EXPECT_FALSE(image->HitTest(20, 20));
    EXPECT_TRUE(image->HitTest(20, 60));
    EXPECT_FALSE(image->HitTest(9, 30));
    EXPECT_FALSE(image->HitTest(20, 61));
    image->Move(5, -5);
    // Move adds the offsets to the origin: 10 + 5 = 15 and 20 − 5 = 15.
    EXPECT_EQ(image->GetRect(), (vrk::GuiRect{15, 15, 30, 40}));
}

TEST_F(ImageCtrlTest, SetTexture_UnknownNameLeavesAnEmptyEntryAndDrawsNothing)
{
    image->SetRect({0, 0, 10, 10}, 0);
    image->SetTexture("nowhere", 0);
    // Looking up an unknown name leaves an entry for it in the map, but the control's texture
    // stays null.
    EXPECT_EQ(vrk::GetTextureMap().count("nowhere"), 1u);
    EXPECT_EQ(image->GetTexture(), nullptr);
    game->batch->Clear();
    image->Draw();
    // With no texture nothing is added to the batch.
    EXPECT_EQ(game->batch->UsedVertices(), 0u);
}

TEST_F(ImageCtrlTest, Draw_PutsOneQuadOfItsTextureRectangleAndColour)
{
    auto texture = std::make_shared<vrk::cTexture>("pic");
    vrk::GetTextureMap()["pic"] = texture;
    image->SetTexture("pic", 0);
    image->SetRect({10, 20, 30, 40}, 0);
    image->SetUVRect({0.5f, 0.0f, 0.5f, 1.0f}, 0);
    // Green 0.5 × 255 = 127.5 becomes 0x7F, so the packed colour is 0xFFFF7F00.
    image->SetColor(1.0f, 0.5f, 0.0f, 0);
    game->batch->Clear();
    image->Draw();
    const vrk::VertexBatch& batch = *game->batch;
    // The quad goes into one run keyed by the control's texture.
    ASSERT_EQ(batch.runCount, 1u);
    EXPECT_EQ(batch.runs[0].key, texture);
    ASSERT_GE(batch.UsedVertices(), 4u);
    for (uint32_t i = 0; i < batch.UsedVertices(); ++i) {
        EXPECT_EQ(batch.vertices[i].color, 0xFFFF7F00u);
        // Every vertex stays within the control's x 10..40 and starts at u 0.5 or more, where the
        // UV rectangle begins.
        EXPECT_GE(batch.vertices[i].x, 10.0f);
        EXPECT_LE(batch.vertices[i].x, 40.0f);
        EXPECT_GE(batch.vertices[i].u, 0.5f);
    }
}

}  // namespace
