#pragma once
// The card a tap on a discovered point shows before its fight: the enemy's portrait, name and
// life, its moves as its patterns give them, what a win gives, FIGHT and BACK. FIGHT starts the
// point's fight as the tap did before there was a card; BACK (or a tap beside the card) leaves
// the point discovered and its island selected. While it shows, the map takes no taps.
#include <string>

#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dm {

class AiPatternsModel;
class PointStateMachine;

class FightCard final : public NodeBehaviour {
public:
    Handle<SceneNode> panel;
    Handle<Image> portrait;
    Handle<Text> nameLabel;
    Handle<Text> lifeLabel;
    Handle<Text> movesLabel;
    Handle<Text> rewardLabel;

    // Shows the card for a discovered point; false when there is no card to show.
    bool Show(PointStateMachine* point);
    bool IsShown() const;
    PointStateMachine* Point() const { return _point.Get(); }
    void Fight();
    void Back();

    // The enemy's moves, one line each: "Bite: attack 6".
    static std::string Moves(const AiPatternsModel& ennemy);

    static void Describe(TypeBuilder<FightCard>& t);

private:
    void Close();

    Handle<PointStateMachine> _point;
};

}  // namespace dm
