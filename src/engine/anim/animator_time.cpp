// The animator's clock: advancing a state's time, the events and loop ends passed on the way, the fading-out
// state of a cross-fade, and writing the pose.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// A step longer than this many loops of a clip (a hitch, a huge speed) skips the loops beyond it.
constexpr int kMaxLoopsPerStep = 64;
}  // namespace

// Events and loop ends run handlers that may enter another state, so _current is written before
// each of them and left alone once the generation has changed.
void Animator::Advance(double seconds) {
    const auto* info = Info(_current.state);
    // Cleared before any event is sent, so that a fresh entry made by a handler can set it again.
    const bool inclusive = std::exchange(_fromInclusive, false);
    if (!info || !info->clip) return;
    const AnimationClip& clip = *info->clip;
    const double length = clip.length();
    // Negative speeds count as 0; time never runs backwards.
    const double step = std::max(0.0, seconds * info->speed);
    const auto generation = _generation;

    // A looping clip of length 0 is handled here too, as the loop below could not get `to` under
    // its length.
    if (length <= 0 || !clip.loops()) {
        const double from = _current.time;
        const double to = std::min(from + step, length);
        _current.time = to;
        if (!FireEvents(clip, from, to, inclusive)) return;
        if (!_current.ended && to >= length) {
            // Set before the message, or a state played by its handler would be marked as ended.
            _current.ended = true;
            CompleteLoop();
        }
        return;
    }

    double from = _current.time;
    double to = from + step;
    bool fromIncluded = inclusive;
    // With length 2, time 1.5 and step 3, `to` is 4.5: events in (1.5, 2], then [0, 2], then [0,
    // 0.5] are sent, two loops are counted and the time ends at 0.5.
    for (int loops = 0;; ++loops) {
        _current.time = std::min(to, length);
        if (!FireEvents(clip, from, _current.time, fromIncluded)) return;
        if (to < length) return;
        to -= length;
        from = 0;
        fromIncluded = true;  // the next loop's start is the old loop's end, not yet passed
        _current.time = to;
        ++_current.loops;
        CompleteLoop();
        if (generation != _generation) return;
        if (loops >= kMaxLoopsPerStep) {
            _current.time = std::fmod(to, length);
            return;
        }
    }
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool inclusive) {
    const auto generation = _generation;
    for (const auto& event : clip.events()) {
        const double at = event.time;
        // Stopping here relies on the clip's events being sorted by time.
        if (at > to) break;
        // An event exactly at `to` is sent now and left out of the next step, which starts there
        // exclusively.
        if (at < from || (at == from && !inclusive)) continue;
        Send(event.name, event.intArg);
        if (generation != _generation) return false;
    }
    return true;
}

void Animator::CompleteLoop() {
    const auto generation = _generation;
    if (!_controller->loopCompleteMessage().empty()) Send(_controller->loopCompleteMessage(), 0);
    // Skipped after a change of state, when CurrentStateName would give the wrong name.
    if (generation == _generation) loopCompleted.Raise(CurrentStateName());
}

// Every receiver gets the message, even if an earlier one changed the state; callers check the
// generation afterwards.
void Animator::Send(std::string_view message, int intArg) {
    for (Component* component : node().Components())
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component))
            receiver->OnAnimationEvent(message, intArg);
}

void Animator::AdvanceBlendSource(double seconds) {
    // The fade runs in plain seconds, without the state's own speed.
    _blendElapsed += std::max(0.0, seconds);
    if (_blendElapsed >= _blendLength) {
        _blending = false;
        return;
    }
    const auto* info = Info(_previous.state);
    if (!info || !info->clip || info->clip->length() <= 0) return;
    const double length = info->clip->length();
    const double to = _previous.time + std::max(0.0, seconds * info->speed);
    // At length 1.2, time 1.0 and a step of 0.5, a looping clip goes to 0.3 and any other stops at
    // 1.2. No events are sent for the fading state.
    _previous.time = info->clip->loops() ? std::fmod(to, length) : std::min(to, length);
}

void Animator::ApplyPose() {
    const auto* info = Info(_current.state);
    if (!info) return;
    // Without a clip the pose stays empty, so nothing is written unless a blend adds the old
    // state's values.
    _sampled.clear();
    if (info->clip) _pose.Sample(*info->clip, static_cast<float>(_current.time), _sampled);
    if (_blending) {
        if (const auto* fading = Info(_previous.state); fading && fading->clip) {
            _pose.Sample(*fading->clip, static_cast<float>(_previous.time), _fadingOut);
            // At 0.1 of 0.4 seconds the weight is 0.25, the current state's share.
            detail::AnimatorPose::Blend(_sampled, _fadingOut, static_cast<float>(_blendElapsed / _blendLength));
        }
    }
    _pose.Apply(node(), _sampled);
}

}  // namespace engine
