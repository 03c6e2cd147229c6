/*
 * Turns the state of a fight into pointer and key events, without writing to that state. Inputs
 * asks Act for a new action only once the queue is empty, then hands over the events that are due.
 * Act reads the screens, the piles and each card's rating, and queues either a drag spread over
 * four frames or a single key.
 */
#include "fight/FightAutoPlayer.h"

#include "fight/CardController.h"
#include "fight/CurrentFight.h"
#include "fight/FightFeedBackManager.h"
#include "fight/FightKinds.h"
#include "fight/FightManager.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace dm {
namespace {
// Looked up while none is known, so a frame costs one liveness test.
FightFeedBackManager* Feedback() {
    static Handle<FightFeedBackManager> cached;
    if (!cached) cached = Handle<FightFeedBackManager>(World::Get().FindObjectOfType<FightFeedBackManager>());
    return cached.Get();
}

bool Shown(const Handle<SceneNode>& node) { return node && node->ActiveInHierarchy(); }

}  // namespace

bool FightAutoPlayer::FightOver() {
    FightFeedBackManager* f = Feedback();
    return f && (Shown(f->winningScreen) || Shown(f->losingScreen));
}

bool FightAutoPlayer::PlayerWon() {
    FightFeedBackManager* f = Feedback();
    return f && Shown(f->winningScreen);
}

std::vector<ScriptedInput> FightAutoPlayer::Inputs(long frame) {
    if (pending_.empty()) {
        const long skipped = Engine::Get().SkippedFrames();
        // Act is left out only when exactly one more frame was skipped since the last look. After
        // nothing to do on frame 10 with 4 skipped, frame 11 with 5 skipped needs no new look, but
        // frame 11 with 4 still does.
        if (frame != actedFrame_ + 1 || skipped != skippedWhenActed_ + 1) Act(frame);
        if (pending_.empty()) {  // it found nothing to do
            actedFrame_ = frame;
            skippedWhenActed_ = skipped;
        }
    }
    std::vector<ScriptedInput> out;
    // Events are queued in rising frame order, so testing the front is enough, and overdue ones
    // come out together.
    while (!pending_.empty() && pending_.front().frame <= frame) {
        out.push_back(pending_.front());
        pending_.pop_front();
    }
    return out;
}

void FightAutoPlayer::Act(long frame) {
    FightFeedBackManager* feedback = Feedback();
    MainCharStatsManager* player = FightManager::MainChar();
    if (FightOver() || !feedback || !player || !Shown(feedback->endTurnButton)) return;
    const FightState& s = CurrentFight::State();
    // Played cards stay in the hand until it is discarded, so this count does not fall during the
    // turn. With an empty draw pile a short hand is played as it is, since waiting would not fill
    // it.
    if (static_cast<int>(s.hand.size()) < s.handSize && !s.deck.empty()) return;  // the hand is still being drawn

    CardController* best = nullptr;
    int bestWorth = 0;
    for (CardId id : s.hand) {
        SceneNode* card = CurrentFight::CardNode(id);
        auto* controller = card ? card->GetComponent<CardController>() : nullptr;
        if (!controller || !card->ActiveInHierarchy() || controller->IsPlayingAnimation() || controller->IsReturning())
            continue;
        const int worth = FightRules::Worth(s, id);
        // Starting from 0 with a strict comparison leaves out cards worth nothing and keeps the
        // first of equals.
        if (worth > bestWorth) {
            best = controller;
            bestWorth = worth;
        }
    }
    // Without a line to drag above (a scene missing it), ending the turn is all a player can do.
    if (best && Drag(*best, frame)) return;
    ScriptedInput key;
    key.frame = frame;
    key.isKey = true;
    key.key = "space";
    pending_.push_back(key);  // ends the turn: END TURN hides until the enemy is done
}

bool FightAutoPlayer::Drag(CardController& card, long frame) {
    Camera* cam = Camera::Main();
    SceneNode* line = card.HorizontalSplitScreen();  // the line the card itself plays against
    if (!cam || !line) return false;
    Vec3 at = card.CardStartingPosition();
    Vec3 from = cam->WorldToScreenPoint(at);
    Vec3 to = cam->WorldToScreenPoint({at.x, line->Position().y + 1.0f, at.z});
    auto pointer = [&](long f, PointerEvent::Action action, const Vec3& p) {
        ScriptedInput s;
        s.frame = f;
        s.pointer = {action, {p.x, p.y}, 0};
        pending_.push_back(s);
    };
    // Each step has its own frame: from frame 20, the pointer reaches the card at 20, presses at
    // 21, crosses the line at 22 and releases at 23. The queue stays filled until then, so no
    // second action can start in between.
    pointer(frame, PointerEvent::Action::Move, from);
    pointer(frame + 1, PointerEvent::Action::Down, from);
    pointer(frame + 2, PointerEvent::Action::Move, to);
    pointer(frame + 3, PointerEvent::Action::Up, to);
    return true;
}

}  // namespace dm
