/*
 * Hands a link to SDL, whose zero result means success, and logs SDL's error text for any other
 * result.
 */
#include "platform/links.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace platform {

bool DesktopLinks::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::Log::Warning("Links", "could not open {0}: {1}", url, SDL_GetError());
    return false;
}

}  // namespace platform
