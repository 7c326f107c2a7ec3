/*
 * Builds the city's weather and starts the builders of its traffic and stations. BuildWeather
 * hangs lights, thunder and rain under one object and hands them to a WeatherSystem, which does
 * the switching; the rain, its gloomy light and the thunder start switched off. Turning the
 * thunder object on sets off its flash through an enable event.
 */
#include "content/city/life.h"

#include "content/effects/effects.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"
#include "core/utility/scene_helpers.h"
#include "engine/render/lighting.h"
#include "engine/render/lines.h"
#include "kits/map/map_kit.h"
#include "world/effects/world_effects.h"

namespace content {
namespace {

Object& AddLightning(Object& parent) {
    Object& strike = parent.AddChild("Thunder").SetActive(false);
    strike.Add<AutoDisable>(4.f, true);
    AddSound(strike, sounds::Thunder(), 0.6f);
    Object& flash = strike.AddChild("Flash").SetLayer(layers::Effects);
    flash.Add<AutoDisable>(0.22f, true);
    auto& light = flash.Add<SunLight>();
    light.tint = {1.3f, 1.6f, 2.6f, 1};
    light.overcast = 0.9f;
    LineView& bolt = effects::AddBeam(flash, Rgb(0xE6F0FF), 3.2f);
    bolt.worldSpace = false;
    bolt.endWidth = 1;
    RandomStream random(3);
    // Thirteen points fall from height 180 to 0. The seed is fixed, so the bolt has the same
    // zigzag each time.
    for (int i = 0; i <= 12; ++i) bolt.points.push_back({random.Range(-9.f, 9.f), 180.f - 15 * i, 170});
    // Each strike turns the flash by another 137 degrees. That shares no factor with 360, so a
    // direction returns only after 360 strikes. The bolt turns along because its points are in
    // local space.
    strike.Add<OnEnableDisableGameObject>().onEnableGameObject.Subscribe(
        flash, [&flash] { flash.SetLocalRotation(Euler(0, 137, 0) * flash.LocalRotation()).SetActive(true); });
    return strike;
}

}  // namespace

void city::BuildWeather(GameplayScene& scene) {
    Object& object = scene.world.AddChild("Weather");
    // Asks for the player at each call, so a change of form is followed.
    object.Add<kits::MapPointer>().player = [&game = scene.game] { return game.ActivePlayer; };
    auto& weather = object.Add<WeatherSystem>();
    weather.DayLight = object.AddChild("DayLight").Add<SunLight>().Self();
    auto& gloom = object.AddChild("RainLight").SetActive(false).Add<SunLight>();
    gloom.tint = {0.25f, 0.3f, 0.45f, 1};
    gloom.overcast = 0.9f;
    weather.RainLight = gloom.Self();
    weather.AmbientColor = {0.95f, 0.95f, 0.97f, 1};
    weather.RainThunder = AddLightning(object);

    // Drops fly 12.6 to 15.4 units in their 0.7 s, further than the 11 the emitter is raised.
    // About 800 * 0.7 = 560 live at once, under the limit of 700.
    Object& rain = object.AddChild("Rain", kUp * 11.f, Euler(84, 0, 0)).SetLayer(layers::Effects).SetActive(false);
    const Color drop = Rgb(0xCFE2F5, 0.5f);
    effects::Streaks(drop)
        .Colors({drop})
        .Rate(800)
        .Limit(700)
        .Box({32, 32, 3})
        .Speed(18, 22)
        .Life(0.7f)
        .Size(0.035f)
        .Stretch(0.04f)
        .AddTo(rain);
    const synth::Tone patter{
        .wave = synth::Noise, .length = 3, .decay = 0, .lowpass = 5200, .highpass = 900, .tremolo = 0.1f};
    AddLoop(rain, synth::Effect("Rain", {patter}, {.loop = true}), 0.22f);
    weather.Rain = {rain};

    // The cycle begins with its fair weather.
    object.Add<OnEnableDisableGameObject>().onEnableGameObject.Subscribe(weather, &WeatherSystem::DisableRain);
}

void BuildCityLife(GameplayScene& scene) {
    city::BuildTraffic(scene);
    city::BuildStations(scene);
    city::BuildWeather(scene);
}

}  // namespace content
