/*
 * Builds the deck sheet anew at each opening: Contents groups the cards by name, Fit picks columns
 * and scale, and Open makes one face per entry under grid and centres each row. Open also stops
 * the map's clicks and remembers the earlier setting in _wasClickable, which Close puts back. Both
 * test IsOpen first, so a repeated call neither overwrites that value nor restores it twice.
 */
#include "map/DeckViewer.h"

#include <algorithm>

#include "core/BackKey.h"
#include "fight/Card.h"
#include "fight/Deck.h"
#include "fight/CompactCardFace.h"
#include "fight/RewardPool.h"
#include "fight/SetCard.h"
#include "map/GameManager.h"
#include "platform/assets/Assets.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace dm {

void DeckViewer::Describe(TypeBuilder<DeckViewer>& t) {
    t.Field("panel", &DeckViewer::panel)
        .Field("grid", &DeckViewer::grid)
        .Field("title", &DeckViewer::title)
        .Field("buttonLabel", &DeckViewer::buttonLabel)
        .Field("face", &DeckViewer::face)
        .Field("compactFace", &DeckViewer::compactFace)
        .Field("area", &DeckViewer::area)
        .Field("portraitArea", &DeckViewer::portraitArea)
        .Field("maxScale", &DeckViewer::maxScale, 0.1f, 2.0f)
        .Operation("Open", &DeckViewer::Open)
        .Operation("Close", &DeckViewer::Close);
}

// Starting cards come before the additions, and an entry stays where its name first appeared: A,
// B, A gives A with 2, then B with 1. Paths that do not load and templates without a card are left
// out, so they are missing from the deck's size too.
std::vector<std::pair<Card*, int>> DeckViewer::Contents() {
    std::vector<NodeTemplate*> templates = Deck::StartingTemplates();
    if (GameManager::HasInstance())
        for (const std::string& path : GameManager::Instance()->DeckAdditions())
            if (auto* t = Assets::Load<NodeTemplate>(path)) templates.push_back(t);
    std::vector<std::pair<Card*, int>> out;
    for (NodeTemplate* t : templates) {
        Card* card = CardOfTemplate(*t);
        if (!card) continue;
        auto same = std::find_if(out.begin(), out.end(), [&](auto& e) { return e.first->cardName == card->cardName; });
        if (same != out.end()) ++same->second;
        else out.emplace_back(card, 1);
    }
    return out;
}

// The button shows the deck's size before the sheet has ever been opened.
void DeckViewer::OnStart() { ShowSize(Contents()); }

int DeckViewer::ShowSize(const std::vector<std::pair<Card*, int>>& contents) {
    int cards = 0;
    for (auto& [card, count] : contents) cards += count;
    if (Text* t = buttonLabel.Get()) t->text = "DECK " + std::to_string(cards);
    return cards;
}

namespace {
// A face's cell at scale 1: the card, a gap, and its count badge below it.
constexpr Vec2 kCell{290, 460};
constexpr float kBadgeRoom = 30;  // the card sits this much above its cell's middle
}  // namespace

// Tries each number of columns and keeps the one with the largest scale. Ten faces in 1200 x 520
// with a maxScale of 0.75: 4 columns need 3 rows and give 0.38, 5 need 2 rows and give 0.57, 10 in
// one row give 0.41. Six columns only equal the 0.57, and as a tie does not replace the best, 5
// stays. A count of 0 still gives one column, so Open can divide by it.
std::pair<int, float> DeckViewer::Fit(int count) const {
    const Vec2 room = Screen::Height() > Screen::Width() ? portraitArea : area;
    std::pair<int, float> best{1, 0.0f};
    for (int columns = 1; columns <= std::max(count, 1); ++columns) {
        const int rows = (count + columns - 1) / columns;
        const float scale = std::min({maxScale, room.x / (columns * kCell.x), room.y / (std::max(rows, 1) * kCell.y)});
        if (scale > best.second) best = {columns, scale};
    }
    return best;
}

void DeckViewer::Open() {
    SceneNode* shown = panel.Get();
    SceneNode* parent = grid.Get();
    if (!shown || !parent || IsOpen()) return;
    // Counting down stays right whether or not Destroy shortens the child list at once.
    for (std::size_t i = parent->ChildCount(); i-- > 0;) World::Destroy(parent->Child(i));
    const auto contents = Contents();
    const auto [perRow, scale] = Fit(static_cast<int>(contents.size()));
    // Rounds up: 10 faces at 5 in a row take 2 rows, 11 take 3.
    const int rows = (static_cast<int>(contents.size()) + perRow - 1) / perRow;
    for (std::size_t i = 0; i < contents.size() && face; ++i) {
        const auto& [card, count] = contents[i];
        SceneNode* node = World::Get().Instantiate(*face, parent);
        if (!node) continue;
        const int row = static_cast<int>(i) / perRow, column = static_cast<int>(i) % perRow;
        // The last row may be shorter and is centred by its own length. With 7 faces at 5 in a
        // row, the second row holds 2, and they sit half a cell to either side of the middle.
        const int inRow = std::min(perRow, static_cast<int>(contents.size()) - row * perRow);
        auto* rect = node->AddComponent<RectTransform>();
        rect->SetSizeDelta({272, 400});
        // Rows are centred about 0 as well: of two rows, the first lies at (0.5 * 460 + 30) *
        // scale = 260 * scale and the second at -200 * scale.
        rect->SetAnchoredPosition({(static_cast<float>(column) - (inRow - 1) * 0.5f) * kCell.x * scale,
                                   (((rows - 1) * 0.5f - static_cast<float>(row)) * kCell.y + kBadgeRoom) * scale});
        node->SetLocalScale(Vec3(scale));
        if (auto* set = node->GetComponent<SetCard>()) {
            set->Show(card);
            // As in the fight's hand: where the face is too small for its description, the
            // description is left out instead of grown over the name, and the face is laid out
            // anew for what it still shows.
            if (Text* description = set->description.Get(); description && compactFace) {
                description->hideBelowMin = true;
                auto* compact = node->AddComponent<CompactCardFace>();
                compact->description = Handle<Text>(description);
                compact->layout = compactFace;
            }
        }
        if (SceneNode* badge = node->Find("Count")) {
            badge->SetActive(count > 1);
            if (auto* text = badge->GetComponentInChildren<Text>(true)) text->text = "x" + std::to_string(count);
        }
    }
    const int cards = ShowSize(contents);
    if (Text* t = title.Get()) t->text = "Your deck: " + std::to_string(cards) + " cards";
    shown->SetActive(true);
    if (GameManager* manager = GameManager::HasInstance() ? GameManager::Instance() : nullptr) {
        // Has to be read before the switch-off below, or Close would put back false and leave the
        // map without clicks.
        _wasClickable = manager->IsClickable();
        manager->SetIsClickable(false);
    }
    BackKey::Shown(this, [this] { return IsOpen(); }, [this] { Close(); });
}

void DeckViewer::Close() {
    if (!IsOpen()) return;
    panel->SetActive(false);
    if (GameManager* manager = GameManager::HasInstance() ? GameManager::Instance() : nullptr)
        manager->SetIsClickable(_wasClickable);
}

}  // namespace dm
