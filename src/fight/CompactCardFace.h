#pragma once
// A card face laid out anew where its description is too small to be drawn (a card in a phone's
// hand), or drawn below `belowPoints` (the enemy's intent on a phone): the places of `layout` (a
// CompactFaceLayout) replace those its nodes were authored with, so what the card still shows
// uses the face, and the authored places come back where the description fits again. It decides
// when the card is shown (drawn), once its canvas has been laid out, and again when the window
// changes shape (a phone turned) while it shows; in between it only watches the window's size.
// (The cards' canvases are in the world: the player's text size does not change their faces.)
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/ui/Text.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

class CompactFaceLayout : public DataAsset {
public:
    struct Place {
        std::string node;  // a path below the card
        Vec2 anchoredPosition{0, 0};
        Vec2 sizeDelta{0, 0};
        int fontSize = 0;  // of its Text; 0 keeps it
        bool hidden = false;
        static void Describe(RecordBuilder<Place>& r);
    };
    std::vector<Place> places;
    static void Describe(TypeBuilder<CompactFaceLayout>& t);
};

class CompactCardFace : public NodeBehaviour {
public:
    Handle<Text> description;  // the text whose drawn size decides
    CompactFaceLayout* layout = nullptr;
    // Compact also where the text, before any smallest size, is drawn below this many points;
    // 0: only where it is left out.
    float belowPoints = 0;

    bool Compact() const { return _compact; }

    void OnEnable() override;
    void OnLateUpdate() override;
    static void Describe(TypeBuilder<CompactCardFace>& t);

private:
    // Whether the description's drawn size asks for the compact face, or nothing while its
    // canvas is not laid out.
    std::optional<bool> WantsCompact() const;
    void Apply(bool compact);

    struct Authored {
        Vec2 anchoredPosition, sizeDelta;
        int fontSize;
        bool active;
    };
    std::vector<Authored> _authored;  // one per place, kept at the first compact layout
    bool _compact = false;
    static constexpr int kFramesToWait = 3;
    // Frames it still decides in: from its showing until its canvas is laid out; for a few
    // frames after a change of shape, while the camera and the widgets follow the new one.
    int _framesToDecide = 0;
    bool _waitsForLayout = false;
    Vec2 _shapeSeen{0, 0};
};

}  // namespace dm
