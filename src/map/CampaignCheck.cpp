/*
 * Collects the reasons why the loaded map could not be won, as lines of text, and leaves the map
 * unchanged. It looks for doubled names, then walks _nextTerritories from the territories open at
 * the start and reports those the walk misses, along with territories without points and a missing
 * last one. An empty result means that none of these checks found a problem.
 */
#include "map/CampaignCheck.h"

#include <unordered_map>
#include <unordered_set>

#include "map/GameManager.h"
#include "map/PointStateMachine.h"
#include "map/TerritoryStateMachine.h"
#include "platform/scene/World.h"

namespace dm {

std::vector<std::string> CampaignProblems() {
    std::vector<std::string> problems;
    World& world = World::Get();
    const std::vector<TerritoryStateMachine*> territories = world.FindObjectsOfType<TerritoryStateMachine>(true);
    if (territories.empty()) {
        // Without territories, only a scene with a GameManager counts as a broken map; others give
        // an empty list.
        if (!world.FindObjectsOfType<GameManager>(true).empty())
            problems.push_back("the map has no territory (a node with a TerritoryStateMachine): there is nothing to win");
        return problems;
    }
    auto named = [](const TerritoryStateMachine* t) { return "territory \"" + t->Node()->Name() + "\""; };

    std::unordered_map<std::string, int> names;
    // Testing for exactly 2 reports a name once, however many share it: three alike count 1, 2, 3
    // and give one line.
    for (const TerritoryStateMachine* t : territories)
        if (++names[t->Node()->Name()] == 2)
            problems.push_back("another " + named(t) + " has the same name; each needs its own name");

    // The territories the player can reach: those open at the start, then what winning them opens.
    std::unordered_set<const TerritoryStateMachine*> reached;
    std::vector<const TerritoryStateMachine*> open;
    bool last = false;
    for (const TerritoryStateMachine* t : territories) {
        if (t->FirstState() != TerritoryStateMachine::StartState::noDiscover && reached.insert(t).second)
            open.push_back(t);
        last = last || t->_nextTerritories.empty();
    }
    // A territory is pushed only when it is new to reached, so a ring such as A to B to A ends
    // after taking each once.
    while (!open.empty()) {
        const TerritoryStateMachine* t = open.back();
        open.pop_back();
        for (const auto& next : t->_nextTerritories)
            if (next && reached.insert(next.Get()).second) open.push_back(next.Get());
    }
    if (reached.empty()) problems.push_back("no territory is open at the start (every _firstState is noDiscover)");
    for (TerritoryStateMachine* t : territories) {
        if (t->Node()->GetComponentsInChildren<PointStateMachine>(true).empty())
            problems.push_back(named(t) + " has no point (a child with a PointStateMachine): it can never be won");
        // With nothing open at the start, the line above has said so already; without this test it
        // would be repeated for each territory.
        if (!reached.empty() && !reached.count(t))
            problems.push_back(named(t) + " is never opened: no _nextTerritories chain leads to it from a territory "
                                          "open at the start");
    }
    if (!last)
        problems.push_back("no territory is the last one (with empty _nextTerritories), whose win ends the campaign");
    return problems;
}

}  // namespace dm
