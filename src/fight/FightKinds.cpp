/*
 * Holds one table of card kinds and one of pattern kinds, and finds entries by number for the
 * rules and the display. Entries are handed out by reference and the fight state keeps pointers to
 * them, so a table grows only at its end and is restored in place. Adding a kind or resetting the
 * tables registers the names again, to keep the loader in step.
 */
#include "fight/FightKinds.h"

#include <algorithm>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Texture.h"

namespace dm {
namespace {

// The automatic player plays the strongest attack first, a heal only when none of it is lost,
// and never a card that hurts the player.
int AttackWorth(int value, int, int) { return 1000 + value; }
// A heal of 10 is worth 10 at 40 life out of 50, but 0 at 45, where half would be lost. Below 1000
// it also ranks under an attack of value 0 or more.
int HealWorth(int value, int hp, int maxHp) { return maxHp - hp >= value ? value : 0; }

// A blow and a heal look the same on a card and on the enemy's move.
constexpr const char* kBlade = "art/ui/kind_blade.png";
constexpr const char* kCross = "art/ui/kind_cross.png";

// Entries are filled by position, in the order of KindMeaning's fields, so a field added in the
// middle shifts these values. The first number must match the enum's, since Of looks a kind up by
// it.
std::vector<KindMeaning> BuiltInCards() {
    return {
        {0, "Attack", FightSide::Enemy, false, true, false, "CardSide", &AttackWorth, kBlade, ""},
        {1, "Heal", FightSide::Player, true, false, false, "CardSide", &HealWorth, kCross, ""},
        {2, "Trap", FightSide::Player, false, false, false, "CardSide", nullptr, "art/ui/kind_spikes.png", ""},
    };
}

// Targets are the reverse of the cards': an enemy's attack hurts the player and its heal helps the
// enemy.
std::vector<KindMeaning> BuiltInPatterns() {
    return {
        {0, "Attack", FightSide::Player, false, true, false, "", nullptr, kBlade, "attack {}"},
        {1, "Heal", FightSide::Enemy, true, false, false, "", nullptr, kCross, "heal {}"},
        {2, "Random", FightSide::Nobody, false, false, true, "", nullptr, "art/intents/random.png", "one of the others"},
        {3, "Effect", FightSide::Nobody, false, false, false, "", nullptr, "art/intents/effect.png", "no effect"},  // shown, changes nothing
    };
}

using Table = std::deque<KindMeaning>;

// A deque keeps references to its entries valid when one is added at the end, which a vector would
// not.
Table& CardTable() {
    static Table table = [] {
        auto entries = BuiltInCards();
        return Table(entries.begin(), entries.end());
    }();
    return table;
}
Table& PatternTable() {
    static Table table = [] {
        auto entries = BuiltInPatterns();
        return Table(entries.begin(), entries.end());
    }();
    return table;
}

// Kinds added later are dropped from the end and the rest assigned over, so pointers to the game's
// own entries stay good, while those to added kinds do not.
void Restore(Table& table, const std::vector<KindMeaning>& entries) {
    table.resize(entries.size());
    std::copy(entries.begin(), entries.end(), table.begin());
}

const KindMeaning& Find(const Table& table, int value) {
    // Its target is Nobody by default, so applying an unknown kind changes no life. For a
    // duplicate number, the first entry is found.
    static const KindMeaning unknown{-1, "Unknown"};
    auto it = std::find_if(table.begin(), table.end(), [value](const KindMeaning& k) { return k.value == value; });
    return it == table.end() ? unknown : *it;
}

std::vector<std::pair<std::string, int>> Names(const Table& table) {
    std::vector<std::pair<std::string, int>> names;
    for (const KindMeaning& k : table) names.emplace_back(k.name, k.value);
    return names;
}

}  // namespace

Sprite* KindMeaning::Icon() const { return icon.empty() ? nullptr : Assets::Load<Sprite>(icon); }

const KindMeaning& FightKinds::Of(Card::CardType type) { return Find(CardTable(), static_cast<int>(type)); }
const KindMeaning& FightKinds::Of(AiPattern::AiPatternType type) {
    return Find(PatternTable(), static_cast<int>(type));
}
const std::deque<KindMeaning>& FightKinds::Cards() { return CardTable(); }
const std::deque<KindMeaning>& FightKinds::Patterns() { return PatternTable(); }

std::string FightKinds::MoveLine(const AiPattern& move, int number) {
    std::string words = Of(move.PatternType()).move;
    // "attack {}" with value 6 becomes "attack 6"; words without the braces, such as "no effect",
    // stay as they are.
    if (const auto at = words.find("{}"); at != std::string::npos) words.replace(at, 2, std::to_string(move.EffectValue()));
    const std::string name = move.EffectName().empty() ? "Move " + std::to_string(number) : move.EffectName();
    return name + ": " + words;
}

void FightKinds::Register() {
    TypeRegistry::RegisterEnum<Card::CardType>(Names(CardTable()));
    TypeRegistry::RegisterEnum<AiPattern::AiPatternType>(Names(PatternTable()));
}

void FightKinds::AddCardKind(KindMeaning kind) {
    CardTable().push_back(std::move(kind));
    Register();
}

void FightKinds::Reset() {
    Restore(CardTable(), BuiltInCards());
    Restore(PatternTable(), BuiltInPatterns());
    Register();
}

}  // namespace dm
