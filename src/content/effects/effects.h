// The effects that everything shares. Each is a template, silent, that plays when its object is switched on.
#pragma once

#include "content/effects/emitter.h"

namespace engine {
class LineView;
class TrailView;
}  // namespace engine

namespace content::effects {

/// A child that shows the effect while it is on.
Object& Add(Object& parent, std::string name, const Template& effect, Vec3 position = {}, Quat rotation = {});
/// A child that is off, plays once when it is switched on, and then switches itself off again.
Object& AddOneOff(Object& parent, std::string name, const Template& effect, Vec3 position = {}, Quat rotation = {});
/// A child that stays on and shows nothing until Play is called on the system returned.
ParticleSystem& AddOnCall(Object& parent, std::string name, const Template& effect, Vec3 position = {});
/// The same effect, ending by switching its object off (for pools) or by destroying it (for copies).
Template SelfHiding(Template effect);
Template SelfDestroying(Template effect);

// These play once.
Template Explosion(float radius = 3, Color color = Rgb(palette::Orange));
Template Sparks(Color color = Rgb(palette::Amber), int count = 16);
Template Dust(float radius = 1.5f);
Template Debris(Color color, float radius = 1.5f);
/// Along +Z.
Template MuzzleFlash(float size = 0.6f, Color color = Rgb(palette::Amber));
Template HitBurst(Color color = Rgb(palette::Yellow), float size = 1);
Template ShockRing(float radius, Color color = Rgb(palette::Cyan));
/// Rings and stars that rise round a figure: healing, a power-up, a change of form.
Template Aura(Color color, float radius = 1.2f);
Template CoinBurst(int count = 18);
Template Confetti(float radius = 2);

// These run for as long as they are on.
Template Fire(float size = 1, Color color = Rgb(palette::Orange));
Template Smoke(float size = 1, Color color = Rgb(palette::Slate));
/// A thruster's flame along +Z.
Template Jet(float length = 1, Color color = Rgb(palette::Cyan));
/// A pulsing halo with sparkles.
Template Halo(Color color, float size = 1);
/// A column of light on a pulsing ring, which marks a place to go to.
Template MarkerBeam(Color color, float radius = 1.5f, float height = 30);

TrailView& AddTrail(Object& object, Color color, float width, float seconds);
/// With no points yet.
LineView& AddBeam(Object& object, Color color, float width);

/// A gold coin 1 m across that faces along Z.
MeshPtr CoinMesh();

}  // namespace content::effects
