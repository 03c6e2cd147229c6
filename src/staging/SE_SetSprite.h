#pragma once
// A tutorial step that changes the picture of its staged node's image; walking back puts
// `_revertSprite` there, when one is authored.
#include "platform/render/Texture.h"
#include "staging/StageEvent.h"

namespace dm {

class SE_SetSprite : public StageEvent {
public:
    Sprite* _newSprite = nullptr;
    Sprite* _revertSprite = nullptr;

    void Reverse(SceneNode* objStaged) override;
    static void Describe(TypeBuilder<SE_SetSprite>& t);

protected:
    TimedRoutine Staging(Handle<SceneNode> objStaged) override;
};

}  // namespace dm
