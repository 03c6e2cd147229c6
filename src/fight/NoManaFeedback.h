#pragma once
// Shows a refusal for lack of mana, so a player with the sound off sees it too: the mana display
// shakes, its number flashes red and a short message appears for a moment.
#include "core/Singleton.h"
#include "fx/Shake.h"
#include "fx/ShakeManager.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace dm {

class NoManaFeedback : public Singleton<NoManaFeedback> {
public:
    Handle<ShakeManager> shaker;
    Shake* shake = nullptr;
    Handle<Text> number;        // flashes from flashColor back to its own colour
    Handle<SceneNode> message;  // shown for showTime seconds
    Rgba flashColor{1, 0.25f, 0.2f, 1};
    float showTime = 1.2f;
    // Shows the message just above where the pointer let the card go (kept on the screen),
    // `releaseGap` points above it, instead of where the scene put it.
    bool nearRelease = false;
    float releaseGap = 48;

    void Play();
    void OnStart() override;
    static void Describe(TypeBuilder<NoManaFeedback>& t);

private:
    TimedRoutine Show();
    void PlaceNearPointer(SceneNode& message) const;

    Rgba restColor_{1, 1, 1, 1};
    RoutineHandle showing_;
};

}  // namespace dm
