#pragma once
// Puts a picture from the resources on the window's title bar and task switcher.

#include <filesystem>

namespace engine {
class Window;
}

namespace app {

// False (nothing changes) when the picture cannot be read.
bool SetWindowIcon(engine::Window& window, const std::filesystem::path& picture);

}  // namespace app
