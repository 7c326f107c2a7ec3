/*
 * Passes news between the robot's components through static events, so that sender and listener
 * need not know each other. A component subscribes to an event, and another raises it through the
 * matching DoFire or Do function. The events belong to no object: the whole program shares one
 * set.
 */
#pragma once

#include "core/prelude.h"

namespace game::Ostrel {

// The declaration is enough because weapons are only passed on here by reference to a Ref.
class Weapon;

/// The notifications between the robot's components, which never call each other.
struct EventManager {
    static inline Event<> clothChangeStartedEvent, endFlyingEvent, onJumpStarted, onPlayerDied, endTornadoEvent;
    // The bool is the new state, so one event serves for both the start and the end.
    static inline Event<bool> fireTorchChangedEvent, onFlyChanged, onLazerAttackUpdated, showHideWeaponEvent,
        onTorandoChangeEvent;
    // The listener gets a reference to the sender's Ref and must copy it to keep the weapon.
    static inline Event<const Ref<Weapon>&> onEquipWeaponEvent;  ///< empty for bare hands
    /// A special attack has started.
    static inline Event<> onHulkSmahStart, thuderAttackStarted, runSmash, sharkAttack, tornadoAtack,
        throwFireBallStarted, throwTtornadoStarted, superKickStarted, WeatherEffectStarted, RunMizzileAttackStarted,
        AttrectionEffectStarted, RotateableTornadoAttackStarted, FireballAttackStarted, HorseAttackStarted;

    static void DoFireClothChangeStarted() { clothChangeStartedEvent.Raise(); }
    static void DoFireFireTorchChanged(bool val) { fireTorchChangedEvent.Raise(val); }
    static void DoFireOnFlyUpdated(bool value) { onFlyChanged.Raise(value); }
    // This works as a request: FlyingAbility listens and ends the flight, which in turn raises
    // onFlyChanged with false, even if the robot was not flying.
    static void DoFireEndFlying() { endFlyingEvent.Raise(); }
    // Raised at take-off, before the delayed blast of the jump.
    static void DoFireOnJumpStarted() { onJumpStarted.Raise(); }
    static void DoFireOnLazerAttackUpdated(bool value) { onLazerAttackUpdated.Raise(value); }
    static void DoFireShowHideWeapon(bool val) { showHideWeaponEvent.Raise(val); }
    static void DoFireOnTornadoValueChange(bool val) { onTorandoChangeEvent.Raise(val); }
    static void DoFireEquipWeapon(const Ref<Weapon>& weapon) { onEquipWeaponEvent.Raise(weapon); }
    static void DoFireEventPlayerDied() { onPlayerDied.Raise(); }
    static void DoFireEndTornado() { endTornadoEvent.Raise(); }

    // These events carry no value, so a listener knows the attack only by the event it subscribed
    // to.
    static void DoFireHulkSmashStarted() { onHulkSmahStart.Raise(); }
    static void DoFireThunderAttackStarted() { thuderAttackStarted.Raise(); }
    static void DoFireRunSmash() { runSmash.Raise(); }
    static void DoFireSharkAttack() { sharkAttack.Raise(); }
    static void DoFireTornadoAttackStarted() { tornadoAtack.Raise(); }
    static void DoFireThrowFireBallStarted() { throwFireBallStarted.Raise(); }
    static void DoTtornadoStarted() { throwTtornadoStarted.Raise(); }
    static void DoFireSuperKickStarted() { superKickStarted.Raise(); }
    static void DoWeatherEffectStarted() { WeatherEffectStarted.Raise(); }
    static void DoRunMizzileAttackStarted() { RunMizzileAttackStarted.Raise(); }
    static void DoRunAttrectionEffectStarted() { AttrectionEffectStarted.Raise(); }
    static void DoRotateableTornadoAttack() { RotateableTornadoAttackStarted.Raise(); }
    static void DoFireballAttackStarted() { FireballAttackStarted.Raise(); }
    static void DoHorseAttack() { HorseAttackStarted.Raise(); }
};

}  // namespace game::Ostrel
