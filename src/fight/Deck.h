#pragma once
// The cards of the fight: one inactive card node per template of the resource folder
// "CardPlayerPrefabs" and per card the campaign added, and the three piles shared by the whole
// fight scene.
#include <vector>

#include "platform/scene/NodeBehaviour.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class NodeTemplate;

class Deck : public NodeBehaviour {
public:
    using Pile = std::vector<Handle<SceneNode>>;

    static inline Pile CurrentDeck;        // the draw pile
    static inline Pile DiscardDeck;        // the discard pile
    static inline Pile CurrentCardsDrawn;  // the hand: drawn this turn, played or not

    // Empties the three piles (a new fight, or a reset of the engine).
    static void ClearPiles();

    const Pile& StartingDeck() const { return _startingDeck; }

    void OnCreate() override;

private:
    void AddCard(const NodeTemplate& t);

    Pile _startingDeck;
};

}  // namespace dm
