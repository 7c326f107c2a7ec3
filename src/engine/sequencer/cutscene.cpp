/*
 * Plays a timetable of cues, object activations and mixed tracks against one clock, `time`. The
 * building calls append spans and push out the least duration. Play rewinds, fills the tracks'
 * inputs and enters the player in a per-game list. RunAll goes through that list, and Run moves
 * the clock, switches objects, steps cues and mixes tracks, in that order. Stop, reached from Run
 * at the end or called from outside, mixes once more with zero weights.
 */
#include "engine/sequencer/cutscene.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core.h"

namespace engine {

namespace {
struct RunningCutscenes {
    std::vector<Ref<CutscenePlayer>> list;
};
}  // namespace

float ClipSpan::WeightAt(float time) const {
    // The end is exclusive, so where one clip ends and another starts, only the later one counts.
    // A fade of 0 gives full weight instead of dividing by zero. With start 2, duration 4, fadeIn
    // 1 and fadeOut 2, the weight is 0.25 at 2.25 and 0.5 at 5.
    if (time < start || time >= End()) return 0;
    return std::min(fadeIn > 0 ? Clamp01((time - start) / fadeIn) : 1,
                    fadeOut > 0 ? Clamp01((End() - time) / fadeOut) : 1);
}

CutscenePlayer& CutscenePlayer::Activate(Object& object, float start, float duration) {
    auto found = std::ranges::find(activations, Ref<Object>(object), &Activation::object);
    // One entry gathers all spans of an object; with two entries, the later could switch off what
    // the earlier had just switched on.
    if (found == activations.end()) found = activations.insert(found, {object});
    found->spans.push_back({start, duration});
    return RunUntil(start + duration);
}

CutscenePlayer& CutscenePlayer::Move(Object& object, float start, float duration, Placement from, Placement to,
                                     bool eased) {
    cues.push_back({{start, duration}, [=, mover = Ref<Object>(object)](float progress) {
                        if (eased) progress = SmoothStep(progress);
                        const Vec3 position = Lerp(from.position, to.position, progress);
                        const Vec3 target = Lerp(from.target, to.target, progress);
                        if (mover) mover->SetLocalPose(position, LookRotation(target - position));
                    }});
    return RunUntil(start + duration);
}

CutscenePlayer& CutscenePlayer::Animate(Animator& animator, float start, std::string state, float fade) {
    return Signal(start, [=, actor = Ref<Animator>(animator)] {
        if (actor) actor->CrossFade(state, fade);
    });
}

CutscenePlayer& CutscenePlayer::Sound(AudioSource& source, float start, std::shared_ptr<AudioClip> clip) {
    return Signal(start, [this, clip, speaker = Ref<AudioSource>(source)] {
        if (!speaker) return;
        speaker->clip = clip;
        speaker->Play();
        // Entered only when the cue fires, so Pause, Play and Stop touch just the sources that
        // this pass has started.
        sounding.push_back(speaker);
    });
}

CutscenePlayer& CutscenePlayer::Signal(float at, std::function<void()> call) {
    // A span without duration ends where it starts, so Run marks the cue done on its first step
    // and calls it once per pass.
    cues.push_back({{at}, [call = std::move(call)](float) { call(); }});
    return RunUntil(at);
}

CutscenePlayer& CutscenePlayer::RunUntil(float end) {
    leastDuration = std::max(leastDuration, end);
    return *this;
}

float CutscenePlayer::Duration() const {
    float duration = leastDuration;
    for (const auto& track : tracks) {
        for (const auto& clip : track->clips) duration = std::max(duration, clip.first.End());
    }
    return duration;
}

void CutscenePlayer::OnSwitchOn() {
    if (playOnSwitchOn) Play();
}

void CutscenePlayer::Play() {
    if (IsPlaying() || !IsActiveAndEnabled()) return;
    // Only a start from Stopped rewinds and builds new playables; after a pause the clock, the
    // finished cues and the inputs stay as they were. Inputs are filled in clip order because
    // MixTracks pairs the two by index.
    if (std::exchange(phase, Phase::Playing) == Phase::Stopped) {
        Rewind();
        for (auto& track : tracks) {
            track->mixer = track->CreateTrackMixer(static_cast<int>(track->clips.size()));
            track->inputs.clear();
            for (const auto& clip : track->clips) track->inputs.push_back({clip.second->CreatePlayable()});
        }
    }
    for (auto& source : sounding) {
        if (source) source->Resume();
    }
    auto& list = PerGame<RunningCutscenes>().list;
    // A player paused and resumed between two RunAll calls is still listed, and a second entry
    // would run it twice a frame.
    if (std::ranges::find(list, Ref<CutscenePlayer>(this)) == list.end()) list.emplace_back(this);
    played.Raise();
}

void CutscenePlayer::Rewind() {
    time = 0;
    fresh = true;
    sounding.clear();
    std::ranges::stable_sort(cues, {}, [](const Cue& cue) { return cue.span.start; });
    for (Cue& cue : cues) cue.done = false;
}

void CutscenePlayer::Pause() {
    if (!IsPlaying()) return;
    phase = Phase::Paused;
    for (auto& source : sounding) {
        if (source) source->Pause();
    }
}

void CutscenePlayer::Stop() {
    if (std::exchange(phase, Phase::Stopped) == Phase::Stopped) return;
    for (auto& source : std::exchange(sounding, {})) {
        // At the natural end `time` has reached the duration, so sounds still playing are left to
        // finish.
        if (source && time < Duration()) source->Stop();
    }
    MixTracks(false);
    stopped.Raise();
}

void CutscenePlayer::MixTracks(bool weighted) {
    for (auto& track : tracks) {
        for (size_t i = 0; i < track->inputs.size(); ++i) {
            track->inputs[i].weight = weighted ? track->clips[i].first.WeightAt(time) : 0;
        }
        if (track->mixer) track->mixer->ProcessFrame(track->inputs, track->bound.Get());
    }
}

void CutscenePlayer::RunAll() {
    auto& list = PerGame<RunningCutscenes>().list;
    std::erase_if(list, [](const Ref<CutscenePlayer>& player) { return !player || !player->IsPlaying(); });
    // Callbacks may add to the list.
    for (size_t i = 0; i < list.size(); ++i) {
        CutscenePlayer* player = list[i].Get();
        if (player && player->IsPlaying()) Guarded(*player, "Run", [&] { player->Run(); });
    }
}

void CutscenePlayer::Run() {
    const float duration = Duration();
    // The first frame after a rewind shows time 0 instead of stepping past it.
    if (!std::exchange(fresh, false))
        time = std::min(duration, time + (realTime ? timing::RealDelta() : timing::Delta()));

    // The last frame keeps what was showing, so that there is no blank one before whatever follows.
    const float shown = std::min(time, duration - 1e-3f);
    for (const auto& [object, spans] : activations) {
        const bool on = std::ranges::any_of(spans, [&](const ClipSpan& span) { return span.WeightAt(shown) > 0; });
        if (object && IsPlaying()) object->SetActive(on);
    }
    // A callback may stop or restart the player. A restart sets `fresh`, which ends this loop, so
    // the new pass steps its cues from the next frame on.
    for (size_t i = 0; i < cues.size() && IsPlaying() && !fresh; ++i) {
        Cue& cue = cues[i];
        if (cue.done || time < cue.span.start) continue;
        // A cue that a long frame jumps over still gets its closing step of 1. With start 1 and
        // duration 2, time 2 gives 0.5 and time 3.1 gives 1.
        cue.done = time >= cue.span.End();
        cue.step(cue.done ? 1 : (time - cue.span.start) / cue.span.duration);
    }
    if (!IsPlaying()) return;
    MixTracks(true);
    if (time >= duration) loop ? Rewind() : Stop();
}

}  // namespace engine
