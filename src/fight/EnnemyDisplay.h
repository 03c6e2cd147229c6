#pragma once
// Shows who the enemy is: the portrait and name of its definition.
#include "fight/EnnemyCharStatsManager.h"
#include "platform/Image.h"
#include "platform/NodeBehaviour.h"
#include "platform/Text.h"
#include "platform/TypeRegistry.h"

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
