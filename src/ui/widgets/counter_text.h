#pragma once
// A number label that counts to a new amount instead of jumping: coins, experience, the table's pot. Every
// fourth frame it moves a tenth of the way (at least one), with a ticking sound that rises in pitch, and ends
// exactly on the amount with a closing sound. It keeps the value it shows between counts, so the next count
// starts from there.

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace ui {

// The sounds of a count: its tick and its end.
enum class CountUpSoundType : std::int32_t { DEFAULT = 0, COINS = 1, NONE = 2 };

class CounterText : public engine::Component {
public:
    // Frames between two counting steps.
    static constexpr int FRAMES_PER_STEP = 4;
    // A count covers the difference in about this many steps.
    static constexpr int STEPS_PER_COUNT = 10;
    // Pitch steps a second that the tick rises by while counting.
    static constexpr float PITCH_RISE_PER_SECOND = 25;

    // Counts to `amount` after `delay` seconds, with the sounds of `playCountUpLoop`; shows it at once when
    // counting is off for this direction.
    void setAmount(int amount, CountUpSoundType playCountUpLoop = CountUpSoundType::DEFAULT, float delay = 0);
    // Shows `amount` now (coins format) and raises OnComplete.
    void forceAmount(int amount);
    // Ends a count on its target without raising OnComplete.
    void Abort();
    // Shows `defaultStr` in place of a number, forgets the value and drops every OnComplete listener.
    void clear(const std::string& defaultStr);
    [[nodiscard]] bool isCountingAnimationInProgress() const { return animating; }

    [[nodiscard]] int currentAmount() const { return _current_amount; }
    [[nodiscard]] int targetAmount() const { return _target_amount; }

    // The step a count from `from` to `to` moves by: a tenth of the difference, halves to the even
    // neighbour, and at least one.
    [[nodiscard]] static int StepFor(int from, int to);

    bool AnimateOnlyCountUp = false;
    bool AnimateDisabled = false;
    // The label; looked up on the node when not set.
    engine::Handle<engine::Label> field;
    // Raised when a count reaches its target, and by forceAmount.
    engine::Signal<> OnComplete;

protected:
    void Update(float dt) override;

private:
    engine::Label* Field();
    void Show(std::string text);
    void PlayCountSound(bool end) const;

    int _amountPerFrame = 0;
    int _current_amount = 0;
    int _target_amount = 0;
    int _temp = 0;
    bool animating = false;
    CountUpSoundType _playCountUpLoop = CountUpSoundType::DEFAULT;
    float delay = 0;
    bool initialised = false;
};

}  // namespace ui
