#pragma once
// Where the desktop's sample video is shown: a full-screen view of the interface floor, driven by the
// sample videos through this narrow interface.

#include <functional>

namespace platform {

class VideoScreen {
public:
    virtual ~VideoScreen() = default;

    // Covers the screen; `onCloseTapped` runs when the player closes the video before its end.
    virtual void Open(double lengthSeconds, std::function<void()> onCloseTapped) = 0;
    // How far the video has played, 0 to 1.
    virtual void Progress(double fraction) = 0;
    virtual void Close() = 0;
};

}  // namespace platform
