#pragma once
// Whole text files as lists of lines: the saved data files in the data folder and the text resources packed
// with the application. Files are UTF-8; a file written anew starts with a byte-order mark and every line ends
// with a line feed. Replacing a file is atomic, so a kill or a full disk leaves the old file whole.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct TextFiles {
    // The lines of a file (a full path), or of a resource (a name such as "Localization/fr") when
    // `fromResourcesFolder` is set. A missing file gives none without a log line; any other failure is logged
    // as an error and gives none. A byte-order mark is dropped, lines end at LF, CR or CRLF, and a trailing
    // line break makes no empty last line.
    static std::optional<std::vector<std::string>> LoadTextFile(const std::string& fileName,
                                                                bool fromResourcesFolder = false);
    // Writes every line followed by a line feed; a line break inside a line is written as a blank. A new
    // file (or an append to a missing or empty one) starts with the byte-order mark. False after a failure,
    // which is logged; a replaced file is then untouched.
    static bool SaveTextFile(const std::string& fileName, const std::vector<std::string>& lines, bool append = false);
    // Deletes the file when it exists; false when it could not be deleted.
    static bool RemoveTextFile(const std::string& fileName);
    // A missing source does nothing and succeeds. Without `deleteExisting` an existing target is a failure.
    static bool RenameFile(const std::string& fileName, const std::string& newName, bool deleteExisting);
    static bool CopyFile(const std::string& fileName, const std::string& targetName, bool deleteExisting);
};

}  // namespace core
