/*
 * Draws distinct card templates at random as rewards, and checks at load that the authored pool
 * can supply them. Both sides skip empty entries and count a repeated template once, so the check
 * measures the same set that the draw uses.
 */
#include "fight/RewardPool.h"

#include <algorithm>

#include "fight/Card.h"
#include "platform/assets/Assets.h"
#include "platform/base/Random.h"
#include "platform/object/LoadContext.h"

namespace dm {

void RewardPool::Describe(TypeBuilder<RewardPool>& t) { t.Field("cards", &RewardPool::cards); }

std::vector<NodeTemplate*> RewardPool::DrawOffers(int count) const {
    std::vector<NodeTemplate*> left;
    for (NodeTemplate* c : cards)
        if (c && std::find(left.begin(), left.end(), c) == left.end()) left.push_back(c);
    std::vector<NodeTemplate*> offers;
    // Drawn entries leave the list, so no offer repeats: 3 offers from 5 templates choose among 5,
    // then 4, then 3. A smaller pool yields fewer offers than asked.
    while (static_cast<int>(offers.size()) < count && !left.empty()) {
        const int i = Random::Range(0, static_cast<int>(left.size()));
        offers.push_back(left[static_cast<std::size_t>(i)]);
        left.erase(left.begin() + i);
    }
    return offers;
}

void RewardPool::CheckAuthored(LoadContext& ctx) const {
    auto s = ctx.In("cards");
    std::vector<const NodeTemplate*> distinct;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const NodeTemplate* c = cards[i];
        if (!c) continue;  // its own error is already reported
        if (!CardOfTemplate(*c)) {
            auto at = ctx.In(i);
            ctx.Error("\"" + c->AssetPath() + "\" is not a card template: its root needs a SetCard naming its card");
        }
        if (std::find(distinct.begin(), distinct.end(), c) == distinct.end()) distinct.push_back(c);
    }
    // Counts distinct templates, not entries: A, A, empty, B counts as 2.
    if (static_cast<int>(distinct.size()) < kOffers)
        ctx.Error("a reward pool needs at least " + std::to_string(kOffers) +
                  " different cards, one for each offer of a victory");
}

// Reads the card from the template's JSON source, without creating a node. The first SetCard on
// the root decides; if its card is absent or not a string, the result is null and later components
// are not tried.
Card* CardOfTemplate(const NodeTemplate& tmpl) {
    const Json* node = tmpl.Source();
    if (!node || !node->is_object()) return nullptr;
    auto components = node->find("components");
    if (components == node->end() || !components->is_array()) return nullptr;
    for (const Json& c : *components) {
        if (!c.is_object() || c.value("type", "") != "SetCard") continue;
        auto card = c.find("card");
        if (card == c.end() || !card->is_string()) return nullptr;
        return Assets::Load<Card>(card->get<std::string>());
    }
    return nullptr;
}

}  // namespace dm
