#pragma once
// The full-screen placeholder of a rewarded video on this desktop: a cover labelled as a sample, with a bar
// and the seconds left, and a close button that ends it early (and so pays nothing). The sample videos of
// the platform floor drive it through `SampleVideoScreen`.

#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "platform/video_screen.h"
#include "ui/widgets/ui_option_button.h"

namespace ui {

class SampleVideoView final : public engine::Component {
public:
    engine::Handle<engine::Node> cover;  // hidden while no video plays
    engine::Handle<engine::Label> title, note, secondsLeft;
    engine::Handle<engine::RectTransform> progressFill;
    engine::Handle<UIOptionButton> closeButton;

    void Open(double lengthSeconds, std::function<void()> onCloseTapped);
    void Progress(double fraction);
    void Close();
    [[nodiscard]] bool IsOpen() const;
    // The close button.
    void CloseTapped();

private:
    double _length = 0;
    std::function<void()> _onCloseTapped;
};

// The platform's view of the placeholder; harmless once the view is gone.
class SampleVideoScreen final : public platform::VideoScreen {
public:
    explicit SampleVideoScreen(SampleVideoView& view) : _view(view) {}

    void Open(double lengthSeconds, std::function<void()> onCloseTapped) override;
    void Progress(double fraction) override;
    void Close() override;

private:
    engine::Handle<SampleVideoView> _view;
};

}  // namespace ui
