#pragma once
// The campaign's deck, seen from the map: DECK opens a sheet with every card of the deck the next
// fight deals (the starting cards and the rewards taken), one face per name with its count, the
// same faces as the fight's cards. BACK, or a tap beside the sheet, closes it; while it shows, the
// map takes no taps.
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/NodeTemplate.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/Text.h"

namespace dm {

class Card;
class CompactFaceLayout;

class DeckViewer final : public NodeBehaviour {
public:
    Handle<SceneNode> panel;
    Handle<SceneNode> grid;  // the faces go below it
    Handle<Text> title;
    Handle<Text> buttonLabel;  // DECK's own label, with the deck's size
    NodeTemplate* face = nullptr;  // a card face without its 3D card, with a "Count" badge
    // How a face too small for its description is laid out, as a card in the fight's hand.
    CompactFaceLayout* compactFace = nullptr;
    // The room the faces share on a wide and on an upright screen, in canvas units: they take
    // the largest size that fits, up to maxScale.
    Vec2 area{1200, 520};
    Vec2 portraitArea{680, 1160};
    float maxScale = 0.75f;

    // The deck the next fight deals: each card with its count, in the order first dealt.
    static std::vector<std::pair<Card*, int>> Contents();
    bool IsOpen() const { return panel && panel->ActiveSelf(); }
    void Open();
    void Close();

    void OnStart() override;
    static void Describe(TypeBuilder<DeckViewer>& t);

private:
    // The columns and the scale that show `count` faces largest within the area.
    std::pair<int, float> Fit(int count) const;
    // Writes the size of the deck `contents` holds on DECK; returns it.
    int ShowSize(const std::vector<std::pair<Card*, int>>& contents);

    bool _wasClickable = false;
};

}  // namespace dm
