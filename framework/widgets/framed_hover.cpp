// FramedHover: what the last picture framed, and whether a press may still take it.
#include "framework/widgets/framed_hover.h"

void FramedHover::Drawn(int32_t hoveredId, uint64_t sceneGeneration)
{
    framedId_ = hoveredId;
    framedPoint_ = pickPoint_;
    framedGeneration_ = sceneGeneration;
}

int32_t FramedHover::SeenAt(const vec2& point, uint64_t sceneGeneration) const
{
    if (framedId_ == 0 || sceneGeneration != framedGeneration_) return 0;
    return point == framedPoint_ ? framedId_ : 0;
}
