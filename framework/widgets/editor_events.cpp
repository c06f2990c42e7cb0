// cBaseWidget's level editor: the editor's event handler, its palette commands, its
// fixed tick and the per-layer freeze and hide flags.
#include <cstddef>

#include "engine/gui/gui.h"
#include "engine/platform/game_core.h"
#include "engine/platform/widget.h"
#include "engine/sound/sound_play.h"
#include "framework/app/middle.h"
#include "framework/objects/object.h"
#include "framework/widgets/base_widget.h"

namespace {

// The "first" list's item 0 mirrors the info flag; the "second" list is the object palette.
constexpr const char* kEditorWindow = "editor";
constexpr const char* kFreezeWindow = "freeze";
constexpr const char* kFirstList = "first";
constexpr const char* kSecondList = "second";
constexpr const char* kInfoCommand = "_info";
constexpr const char* kFreezeCommand = "_freeze";
constexpr const char* kClickSound = "click";
// The editor scrolls when the cursor comes this close to a screen edge.
constexpr float kEditorEdgeMargin = 2.0f;

// Null when no game is running, so every GUI step below is skipped rather than failing.
vrk::cGUI* Gui()
{
    vrk::cGame* game = vrk::GetGame();
    return game != nullptr ? game->gui.get() : nullptr;
}

}  // namespace

uint32_t cBaseWidget::OnEditorEvent(uint32_t kind, uintptr_t param)
{
    switch (kind) {
    case vrk::kWidgetKeyDown: return OnKeyDown(static_cast<uint32_t>(param));
    case vrk::kWidgetButtonDown:
        // A press stops any scroll still drifting from edge scrolling or a right-button throw.
        if (scrollVelocity_.x != 0.0f || scrollVelocity_.y != 0.0f) scrollVelocity_ = vec2{};
        return OnMouseDown(static_cast<uint32_t>(param));
    case vrk::kWidgetButtonUp: return OnMouseUp(static_cast<uint32_t>(param));
    case vrk::kWidgetMouseMove: return OnMouseMove(static_cast<uint32_t>(param));
    // Answering 0 lets the mode change go ahead; a non-zero answer would keep the editor.
    case kEventLeaveMode:
        if (cMiddle* middle = GetMiddle()) middle->HideAchievePopup();
        return 0;
    case kEventModeEntered:
        // Each entry starts afresh: info shown, no palette choice, nothing hovered.
        editorFlags_ = kInitialEditorFlags;
        pendingType_ = 0;
        pendingSprite_.clear();
        hovered_ = nullptr;
        if (vrk::cGUI* gui = Gui()) gui->ShowWindow(kEditorWindow);
        FillEditorPalette();
        // This reaches OnGuiEvent as a == 0 with a name that is neither command, so it only plays
        // the click and sets first-list item 0 from the info flag.
        SendEditorCommand(0, kSecondList, 0);
        return 0;
    case kEventEditorCommand: {
        const auto* record = reinterpret_cast<const EditorCommand*>(param);
        if (record == nullptr) return 0;
        return OnGuiEvent(record->a, record->name, record->b);
    }
    default: return 0;
    }
}

// A zero a is a named command; any other a is a palette type id, with name as its sprite set-up
// and b as the item index to mark.
uint32_t cBaseWidget::OnGuiEvent(int32_t a, const std::string& name, int32_t b)
{
    vrk::PlaySound(kClickSound);
    if (a == 0) {
        if (name == kInfoCommand) {
            editorFlags_ ^= kEditorInfo;
        } else if (name == kFreezeCommand) {
            selection_.clear();
            if (vrk::cGUI* gui = Gui()) gui->ShowWindow(kFreezeWindow);
        }
        ResetEditorCtrl(kFirstList, 0, (editorFlags_ & kEditorInfo) != 0 ? 1 : 0);
        return 0;
    }
    pendingType_ = a;
    pendingSprite_ = name;
    // Unmarking the whole list first leaves only the chosen item marked.
    ResetEditorList(kSecondList);
    ResetEditorCtrl(kSecondList, b, 1);
    return 0;
}

void cBaseWidget::TickEditor()
{
    // Only sets velocity, never clears it. Example: cursor x = 1023 exceeds 1024 - 2, so x
    // velocity becomes +1000.
    const vec2 cursor = WindowToScreen(GetCursorPixel());
    if (cursor.x < kEditorEdgeMargin) scrollVelocity_.x = -kEdgeScrollSpeed;
    if (cursor.x > kVirtualWidth - kEditorEdgeMargin) scrollVelocity_.x = kEdgeScrollSpeed;
    if (cursor.y < kEditorEdgeMargin) scrollVelocity_.y = -kEdgeScrollSpeed;
    if (cursor.y > kVirtualHeight - kEditorEdgeMargin) scrollVelocity_.y = kEdgeScrollSpeed;

    // Every layer updates here, frozen and hidden ones too; objects may add objects
    // while they update, so each list is walked by index.
    for (ObjectList& list : layers_) {
        for (size_t i = 0; i < list.size(); ++i) list[i]->Update();
    }
    // Null over empty space or where only frozen or hidden layers lie.
    hovered_ = PickTopObject(GetMouseWorldPos());
}

// --- Layer flags ---

void cBaseWidget::SetLayerFrozen(int32_t layer, bool frozen)
{
    // An index outside 0..9 is ignored.
    if (layer >= 0 && layer < kLayerCount) frozenLayers_[static_cast<size_t>(layer)] = frozen ? 1 : 0;
}

void cBaseWidget::SetLayerHidden(int32_t layer, bool hidden)
{
    if (layer >= 0 && layer < kLayerCount) hiddenLayers_[static_cast<size_t>(layer)] = hidden ? 1 : 0;
}

bool cBaseWidget::IsLayerFrozen(int32_t layer) const
{
    return layer >= 0 && layer < kLayerCount && frozenLayers_[static_cast<size_t>(layer)] != 0;
}

bool cBaseWidget::IsLayerHidden(int32_t layer) const
{
    return layer >= 0 && layer < kLayerCount && hiddenLayers_[static_cast<size_t>(layer)] != 0;
}

bool cBaseWidget::IsLayerPickable(size_t layer) const
{
    // Being unsigned, the index cannot be negative; only the upper bound needs checking.
    return layer < static_cast<size_t>(kLayerCount) && frozenLayers_[layer] == 0 && hiddenLayers_[layer] == 0;
}
