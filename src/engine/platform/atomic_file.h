#pragma once
// Replaces a file so that a reader, a kill or a full disk only ever sees the old content whole or the new
// content whole: the bytes go to a temporary file in the same folder, which is synced, renamed over the
// target, and the folder synced after it.

#include <filesystem>
#include <string_view>

#include "engine/platform/io_result.h"

namespace engine {

struct AtomicFile {
    // Files written here may hold account ids, so only their owner may read them.
    static constexpr unsigned FILE_MODE = 0600;

    // Writes `bytes` as the whole new content of `path`. The folder must exist. On failure the old file, if
    // any, is untouched and no temporary file is left behind.
    static IoResult Write(const std::filesystem::path& path, std::string_view bytes);

    // Deletes the temporary files that writes cut short (the process killed between the temporary file and
    // the rename) left in `folder`; how many there were. Only while nothing writes there.
    static int RemoveLeftovers(const std::filesystem::path& folder);
};

}  // namespace engine
