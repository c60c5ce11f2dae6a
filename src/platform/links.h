#pragma once
// The phone's link handler: web pages, store pages and mail links open in whatever the device uses for them.

#include <string>

namespace platform {

class Links {
public:
    virtual ~Links() = default;
    // False when nothing could open it.
    virtual bool Open(const std::string& url) = 0;
};

// The desktop's own handler for the link, through SDL.
class DesktopLinks final : public Links {
public:
    bool Open(const std::string& url) override;
};

}  // namespace platform
