/*
 * Makes the fight's classes known to the type registry under fixed names, each with the base it is
 * registered under. Data assets and the records they use come first, then the combatants and the
 * turn loop, then the behaviours for display and input. The function also ties the fight's shared
 * state to the engine's reset. A new fight type needs its own line here, with its header included
 * above.
 */
#include "fight/FightTypes.h"

#include "fight/AiPattern.h"
#include "fight/AiPatternsModel.h"
#include "fight/CallToActionEndTurn.h"
#include "fight/Card.h"
#include "fight/CompactCardFace.h"
#include "fight/CardAffordance.h"
#include "fight/CardController.h"
#include "fight/CharStatsManager.h"
#include "fight/CurrentFight.h"
#include "fight/Deck.h"
#include "fight/DefeatChoices.h"
#include "fight/EnnemyCharStatsManager.h"
#include "fight/EnnemyDisplay.h"
#include "fight/FightFeedBackManager.h"
#include "fight/FightKeyboardShortcuts.h"
#include "fight/FightKinds.h"
#include "fight/FightManager.h"
#include "fight/GameSpeedControl.h"
#include "fight/HUD.h"
#include "fight/HoverReveal.h"
#include "fight/LaserBeam.h"
#include "fight/MainCharStatsManager.h"
#include "fight/NoManaFeedback.h"
#include "fight/PileCounter.h"
#include "fight/PlayAgain.h"
#include "fight/RaiseWhileHeld.h"
#include "fight/RewardPool.h"
#include "fight/HideWhileCardHeld.h"
#include "fight/CardZoom.h"
#include "fight/InfoPanel.h"
#include "fight/ReleaseMarker.h"
#include "fight/SetCard.h"
#include "fight/TextFeedback.h"
#include "fight/TurnBanner.h"
#include "fight/VictoryRewards.h"
#include "platform/Engine.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

void RegisterFightTypes() {
    // The fight's state is reached through static calls and belongs to no node, so it needs this
    // hook to be cleared when the engine resets.
    Engine::Get().AddResetHook(&CurrentFight::Clear);
    FightKinds::Register();
    TypeRegistry::Register<Card, DataAsset>("Card");
    // AiPattern is a plain record, not an asset, so it has neither a base nor a name here; it is
    // registered ahead of the model that follows.
    TypeRegistry::RegisterRecord<AiPattern>();
    TypeRegistry::Register<AiPatternsModel, DataAsset>("AiPatternsModel");
    TypeRegistry::Register<RewardPool, DataAsset>("RewardPool");
    // The nested Place record is likewise registered before the layout that declares it.
    TypeRegistry::RegisterRecord<CompactFaceLayout::Place>();
    TypeRegistry::Register<CompactFaceLayout, DataAsset>("CompactFaceLayout");
    TypeRegistry::Register<CompactCardFace, NodeBehaviour>("CompactCardFace");

    // The shared base goes ahead of the player's and the enemy's managers, which name it as their
    // base instead of NodeBehaviour.
    TypeRegistry::Register<CharStatsManager, NodeBehaviour>("CharStatsManager");
    TypeRegistry::Register<MainCharStatsManager, CharStatsManager>("MainCharStatsManager");
    TypeRegistry::Register<EnnemyCharStatsManager, CharStatsManager>("EnnemyCharStatsManager");
    TypeRegistry::Register<Deck, NodeBehaviour>("Deck");
    // FightManager derives from the Singleton template in C++, but the registry is given
    // NodeBehaviour, leaving the template out of the registered hierarchy.
    TypeRegistry::Register<FightManager, NodeBehaviour>("FightManager");
    TypeRegistry::Register<SetCard, NodeBehaviour>("SetCard");
    TypeRegistry::Register<CardController, NodeBehaviour>("CardController");
    TypeRegistry::Register<HUD, NodeBehaviour>("HUD");
    // A label in its own right: its registered base is TextLabel3D, where the behaviours around it
    // have NodeBehaviour.
    TypeRegistry::Register<TextFeedback, TextLabel3D>("TextFeedback");
    TypeRegistry::Register<FightFeedBackManager, NodeBehaviour>("FightFeedBackManager");
    TypeRegistry::Register<CallToActionEndTurn, NodeBehaviour>("CallToActionEndTurn");

    // Pairs each name with its number, so "Discard" is 1. The numbers are written by hand and must
    // follow PileCounter::Pile if its values change.
    TypeRegistry::RegisterEnum<PileCounter::Pile>({{"Draw", 0}, {"Discard", 1}});
    TypeRegistry::Register<PileCounter, NodeBehaviour>("PileCounter");
    TypeRegistry::Register<FightKeyboardShortcuts, NodeBehaviour>("FightKeyboardShortcuts");
    TypeRegistry::Register<GameSpeedControl, NodeBehaviour>("GameSpeedControl");
    TypeRegistry::Register<EnnemyDisplay, NodeBehaviour>("EnnemyDisplay");
    TypeRegistry::Register<LaserBeam, NodeBehaviour>("LaserBeam");
    TypeRegistry::Register<HoverReveal, NodeBehaviour>("HoverReveal");
    TypeRegistry::Register<TurnBanner, NodeBehaviour>("TurnBanner");
    TypeRegistry::Register<CardAffordance, NodeBehaviour>("CardAffordance");
    TypeRegistry::Register<NoManaFeedback, NodeBehaviour>("NoManaFeedback");
    TypeRegistry::Register<PlayAgain, NodeBehaviour>("PlayAgain");
    TypeRegistry::Register<RaiseWhileHeld, NodeBehaviour>("RaiseWhileHeld");
    TypeRegistry::Register<HideWhileCardHeld, NodeBehaviour>("HideWhileCardHeld");
    TypeRegistry::Register<CardZoom, NodeBehaviour>("CardZoom");
    TypeRegistry::Register<InfoPanel, NodeBehaviour>("InfoPanel");
    TypeRegistry::Register<ReleaseMarker, NodeBehaviour>("ReleaseMarker");
    TypeRegistry::Register<VictoryRewards, NodeBehaviour>("VictoryRewards");
    TypeRegistry::Register<DefeatChoices, NodeBehaviour>("DefeatChoices");
}

}  // namespace dm
