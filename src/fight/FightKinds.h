#pragma once
// What each kind of card and of enemy pattern means, in one place. The turn loop applies a kind
// by its entry, the card face and the enemy's intent show its sign and colour, the floating text
// flies and shakes by it, and the automatic player rates a card by it. A new kind is one entry
// here plus the cards or patterns that use it; a kind that no entry names is refused when its
// file loads, with the file and the field in the message.
#include <deque>
#include <string>

#include "fight/AiPattern.h"
#include "fight/Card.h"
#include "platform/base/Math.h"

namespace dm {

class Texture;
using Sprite = Texture;

enum class FightSide { Nobody, Player, Enemy };

struct KindMeaning {
    int value = 0;     // the kind's number, as stored
    std::string name;  // as authored
    // Whose life the value changes; a kind that changes nobody's is logged by the turn loop.
    FightSide target = FightSide::Nobody;
    bool gain = false;          // heals, shown "+" in green; otherwise hurts, shown "-" in red
    bool strike = false;        // a blow: an attack effect at once, the long pause, a shaken bar
    bool drawsAnother = false;  // stands for another pattern of the same list, drawn at random
    std::string sound;          // played when a card of the kind is accepted
    // How much the automatic player wants to play a card of this kind now (0: keep it), from
    // the card's value and the player's life.
    int (*worth)(int value, int hp, int maxHp) = nullptr;
    // Its shape, told apart from the other kinds' without their colours (under the assets folder).
    std::string icon;
    // How an enemy's move of the kind reads, "{}" standing for its value ("attack {}").
    std::string move;

    Sprite* Icon() const;  // none without an icon

    const char* Sign() const { return gain ? "+" : "-"; }
    Rgba Colour() const { return gain ? Rgba{0, 1, 0, 1} : Rgba{1, 0, 0, 1}; }
    // Where its floating text flies: to the life it changes, else to the acting side's own.
    FightSide TextGoesTo(FightSide actor) const { return target == FightSide::Nobody ? actor : target; }
    int Worth(int effectValue, int hp, int maxHp) const { return worth ? worth(effectValue, hp, maxHp) : 0; }
};

class FightKinds {
public:
    // The entry of a kind; a number no entry has (only code can make one) changes nothing.
    static const KindMeaning& Of(Card::CardType type);
    static const KindMeaning& Of(AiPattern::AiPatternType type);
    // An entry stays where it is for the program's life (the fight's cards point at theirs): a
    // new kind is added after the others, and Reset restores the game's own in place.
    static const std::deque<KindMeaning>& Cards();
    static const std::deque<KindMeaning>& Patterns();
    // An enemy's move as the player reads it: its name (else "Move N", N its place from 1) and
    // what it does, "Bite: attack 6", "Mischief: one of the others".
    static std::string MoveLine(const AiPattern& move, int number);

    // Gives the loader the kinds' names (and only those).
    static void Register();
    // A kind of card beyond the game's own (tests): its entry, and its name made loadable.
    static void AddCardKind(KindMeaning kind);
    // Back to the game's own kinds.
    static void Reset();
};

}  // namespace dm
