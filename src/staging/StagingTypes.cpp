/*
 * Tells the TypeRegistry about the staging types in one call, giving each class its name as text
 * and its direct base. StageEvent goes in as a DataAsset ahead of the four events that name it as
 * their base, while the stage, its manager and the button are NodeBehaviours.
 */
#include "staging/StagingTypes.h"

#include "platform/object/TypeRegistry.h"
#include "staging/SE_EnableObj.h"
#include "staging/SE_SetSprite.h"
#include "staging/SE_Wait.h"
#include "staging/SE_WaitInput.h"
#include "staging/TutorialNextButton.h"
#include "staging/Stage.h"
#include "staging/StageManager.h"

namespace dm {

void RegisterStagingTypes() {
    // These numbers have to agree with the values of StageEvent::ReverseType, since text and
    // number are paired here by hand.
    TypeRegistry::RegisterEnum<StageEvent::ReverseType>({{"notReversable", 0}, {"canBeReverse", 1}, {"autoReverse", 2}});
    TypeRegistry::Register<StageEvent, DataAsset>("StageEvent");
    TypeRegistry::Register<SE_EnableObj, StageEvent>("SE_EnableObj");
    TypeRegistry::Register<SE_SetSprite, StageEvent>("SE_SetSprite");
    TypeRegistry::Register<SE_Wait, StageEvent>("SE_Wait");
    TypeRegistry::Register<SE_WaitInput, StageEvent>("SE_WaitInput");
    TypeRegistry::RegisterRecord<Stage::Group>();
    TypeRegistry::Register<Stage, NodeBehaviour>("Stage");
    TypeRegistry::Register<StageManager, NodeBehaviour>("StageManager");
    TypeRegistry::Register<TutorialNextButton, NodeBehaviour>("TutorialNextButton");
}

}  // namespace dm
