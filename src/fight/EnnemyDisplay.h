#pragma once
// Shows who the enemy is: the portrait and name of its definition.
#include "fight/EnnemyCharStatsManager.h"
#include "platform/ui/Image.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/Text.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class EnnemyDisplay : public NodeBehaviour {
public:
    Handle<EnnemyCharStatsManager> ennemy;
    Handle<Image> portrait;
    Handle<Text> nameLabel;

    void OnStart() override;
    static void Describe(TypeBuilder<EnnemyDisplay>& t);
};

}  // namespace dm
