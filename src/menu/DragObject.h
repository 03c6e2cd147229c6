#pragma once
// Drags its own node with the pointer pressed on its collider, at the depth it had when
// grabbed and keeping the grab's offset, so it never jumps to the pointer.
#include "platform/base/Math.h"
#include "platform/object/TypeRegistry.h"
#include "platform/input/ColliderPointerHandler.h"

namespace dm {

class DragObject : public ColliderPointerHandler {
public:
    void OnPointerDown() override;
    void OnPointerDrag() override;

    Vec3 Offset() const { return mOffset; }
    float Depth() const { return mZCoord; }

private:
    Vec3 GetMouseAsWorldPoint() const;

    Vec3 mOffset{0, 0, 0};
    float mZCoord = 0;
};

}  // namespace dm
