// FramedHover: the hovered object as the last drawn picture framed it, with the
// world point under the pointer that its hover pick was made at. The main loop draws
// a picture, runs the next tick and only then hands over the input that came while
// the picture showed: a press there is meant for what the picture framed, even when
// that tick's hover pass has moved on with a walking figure.
#pragma once
#include <cstdint>

#include "framework/objects/vec2.h"

class FramedHover {
public:
    // The hover pick was made at this world point under the pointer.
    void Picked(const vec2& point) { pickPoint_ = point; }
    // A picture is drawn framing the object of this id (0 for none) in the scene of
    // this generation.
    void Drawn(int32_t hoveredId, uint64_t sceneGeneration);
    // The id of the object the last picture framed, when the pointer is still on the
    // point of that hover pick (neither it nor the view has moved) and the scene is
    // the same; 0 otherwise.
    int32_t SeenAt(const vec2& point, uint64_t sceneGeneration) const;
    void Clear() { framedId_ = 0; }

private:
    vec2 pickPoint_;
    vec2 framedPoint_;
    int32_t framedId_ = 0;
    uint64_t framedGeneration_ = 0;
};
