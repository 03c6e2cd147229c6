#pragma once
// What a player may look up in a fight: the cards of the draw pile (sorted by name, so its order
// is not given away) or of the discard pile, with counts, and the enemy's moves (its patterns
// with their kinds and amounts, the next one marked) and life. The fight waits behind it as it
// does behind the settings; a tap outside the box or BACK closes it, and it never opens while a
// card is held.
#include <string>

#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/Text.h"

namespace dm {

class InfoPanel : public NodeBehaviour {
public:
    Handle<SceneNode> panel;  // shown while open
    Handle<Text> title;
    Handle<Text> body;

    void ShowDrawPile();
    void ShowDiscardPile();
    void ShowEnemyMoves();
    void Close();
    bool IsOpen() const;

    void OnStart() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<InfoPanel>& t);

private:
    void Open(const std::string& heading, const std::string& text);
};

}  // namespace dm
