/*
 * Shows how much of a video is left, while its caller keeps the time. Open stores the length and
 * the close callback, Progress turns a played fraction into the bar and the seconds, and Close
 * hides the cover. SampleVideoScreen passes the same calls on through a handle and does nothing
 * when that is empty.
 */
#include "ui/widgets/sample_video_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/localization/localization_manager.h"

namespace ui {

void SampleVideoView::Open(double lengthSeconds, std::function<void()> onCloseTapped) {
    _length = lengthSeconds;
    _onCloseTapped = std::move(onCloseTapped);
    const core::LocalizationManager& texts = core::LocalizationManager::instance();
    if (auto* label = title.get()) label->SetText(texts.GetLocalizedValue("video_sample_title"));
    if (auto* label = note.get()) label->SetText(texts.GetLocalizedValue("video_sample_note"));
    if (auto* node = cover.get()) node->SetActive(true);
    Progress(0);
}

void SampleVideoView::Progress(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (auto* fill = progressFill.get()) fill->SetAnchorMax({static_cast<float>(fraction), 1});
    // Rounded up, so with a length of 15 the fraction 0.5 leaves 7.5 and shows 8.
    if (auto* label = secondsLeft.get())
        label->SetText(std::to_string(static_cast<int>(std::ceil(_length * (1 - fraction)))));
}

void SampleVideoView::Close() {
    _onCloseTapped = nullptr;
    if (auto* node = cover.get()) node->SetActive(false);
}

bool SampleVideoView::IsOpen() const {
    const engine::Node* node = cover.get();
    return node != nullptr && node->activeSelf();
}

void SampleVideoView::CloseTapped() {
    // Moved to a local first, so the callback may call Close, which clears the member, without
    // destroying the function being run.
    if (auto closing = std::move(_onCloseTapped)) closing();
}

void SampleVideoScreen::Open(double lengthSeconds, std::function<void()> onCloseTapped) {
    if (auto* view = _view.get()) view->Open(lengthSeconds, std::move(onCloseTapped));
}

void SampleVideoScreen::Progress(double fraction) {
    if (auto* view = _view.get()) view->Progress(fraction);
}

void SampleVideoScreen::Close() {
    if (auto* view = _view.get()) view->Close();
}

}  // namespace ui
