/*
 * Shows a status text with a countdown that closes the dialog when it runs out. OnDisplay() and
 * later callers both go through refresh(), which resets the count and draws it at once; Update()
 * then drives decreaseSecs() about once a second. The static showing_intended flag must be true
 * before an update runs, or that update hides the dialog.
 */
#include "ui/dialogs/popup_simple_status.h"

#include "core/sound/sound_events.h"
#include "engine/core/log.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dialogs/popups.h"

namespace ui {

namespace {

constexpr std::string_view kLog = "Popups";

}  // namespace

void PopupSimpleStatus::show(const std::string& content, bool autoDismiss, PopupAction callback) {
    engine::Log::Info(kLog, "PopupSimpleStatus(show):{0}", content);
    PopupSimpleStatus* popup = Popups::Get<PopupSimpleStatus>();
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)["content"] = content;
    (*params)[std::string(PopupTask::ON_COMPLETE)] =
        PopupAction([self = engine::Handle<PopupSimpleStatus>(popup), callback = std::move(callback)] {
            // Emptied, so that the next showing puts its text in again and sounds.
            if (self) popup_text::Clear(self->contentField);
            if (callback) callback();
        });
    popup->AddToQueue(PRIORITY, autoDismiss, std::move(params));
}

void PopupSimpleStatus::OnDisplay(const PopupTask& popupTask) {
    refresh(popupTask.GetParam<std::string>("content", ""));
}

void PopupSimpleStatus::refresh(const std::string& text) {
    engine::Log::Info(kLog, "PopupSimpleStatus(refresh):{0}", text);
    timer = 1;
    seconds = COUNTDOWN_SECONDS;
    // Compares with the text as the label would receive it, not with the key, so refreshing an
    // unchanged status restarts the count without a sound.
    if (contentField && contentField->text() != popup_text::KeyText(*contentField, text)) {
        popup_text::ShowKey(contentField, text);
        PlaySound(core::SoundEvents::SOUND_STATUS_WINDOW);
    }
    // Draws 30 immediately and leaves 29; the call that finds 0, thirty seconds later, closes the
    // dialog.
    decreaseSecs();
}

void PopupSimpleStatus::decreaseSecs() {
    if (seconds <= 0) {
        popup_text::Clear(secondsField);
        hide();
    } else {
        popup_text::ShowFilled(secondsField, REMAINING_KEY, std::to_string(seconds));
    }
    --seconds;
}

void PopupSimpleStatus::Update(float dt) {
    timer -= dt;
    if (timer <= 0) {
        // Adding a second instead of resetting carries the overshoot over: a timer at -0.25
        // becomes 0.75, so the count does not drift.
        timer += 1;
        decreaseSecs();
    }
    if (!showing_intended) hide();
}

}  // namespace ui
