/*
 * Writes an authored sprite into the staged node's Image, in either direction, without remembering
 * the one it replaces.
 */
#include "staging/SE_SetSprite.h"

#include "platform/base/Log.h"
#include "platform/ui/Image.h"

namespace dm {

void SE_SetSprite::Describe(TypeBuilder<SE_SetSprite>& t) {
    t.Field("_newSprite", &SE_SetSprite::_newSprite).Field("_revertSprite", &SE_SetSprite::_revertSprite);
}

TimedRoutine SE_SetSprite::Staging(Handle<SceneNode> objStaged) {
    SceneNode* node = objStaged.Get();
    if (node && _newSprite)
        if (Image* image = node->GetComponent<Image>()) image->sprite = _newSprite;
    // Reached without a node, a new sprite or an Image too, so an incomplete step changes nothing
    // and still lets the tutorial go on.
    EndEvent();
    co_return;
}

void SE_SetSprite::Reverse(SceneNode* objStaged) {
    if (!objStaged || !_revertSprite) return;
    Log::Info(objStaged->ToString() + "  " + ToString());
    if (Image* image = objStaged->GetComponent<Image>()) image->sprite = _revertSprite;
}

}  // namespace dm
