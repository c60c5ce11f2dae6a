/*
 * Reads and writes whole text files as lists of lines, and removes, renames and copies files.
 * Loading strips the byte order mark, repairs the UTF-8 and then splits the lines; saving does the
 * reverse, with one mark at the start and a line feed after each line. Failed file operations are
 * logged and reported through the result.
 */
#include "core/utils/text_files.h"

#include <utf8cpp/utf8.h>

#include <filesystem>
#include <system_error>

#include "core/app_storage.h"
#include "core/utils/text_parsing.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace core {

namespace {

constexpr std::string_view LOG_SOURCE = "GameUtils";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Accepts "\n", "\r\n" and a lone "\r" as line ends. "a\r\nb\n" gives "a" and "b": the pair counts
// once, and a final line end adds no empty line. Blank lines in between are kept.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string DecodeText(const std::string& bytes) {
    std::string_view text = bytes;
    // Left in place, the mark would become part of the first line and spoil any comparison with
    // it.
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    // Bytes that are not UTF-8 read as U+FFFD, as any UTF-8 reader would show them.
    return utf8::replace_invalid(std::string(text));
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

std::optional<std::vector<std::string>> TextFiles::LoadTextFile(const std::string& fileName, bool fromResourcesFolder) {
    engine::ReadResult read;
    if (fromResourcesFolder) {
        read = AppStorage::Resources().ReadText(fileName);
    } else {
        // A file that does not exist gives none without an error in the log. An existing empty
        // file gives an empty list instead.
        if (!engine::files::Exists(fileName)) return std::nullopt;
        read = engine::files::Read(fileName);
    }
    if (!read.ok()) {
        engine::Log::Error(LOG_SOURCE, "{0}", read.error);
        return std::nullopt;
    }
    std::vector<std::string> lines = SplitLines(DecodeText(*read.bytes));
    engine::Log::Info(LOG_SOURCE, "File {0} has been loaded.", fileName);
    return lines;
}

bool TextFiles::SaveTextFile(const std::string& fileName, const std::vector<std::string>& lines, bool append) {
    std::string text;
    std::error_code sizeError;
    // The mark belongs only at the start of a file, so an append adds it just when the file is
    // absent, empty or of unreadable size. On an error file_size returns the largest value, not 0,
    // hence the separate test of `sizeError` after it.
    const bool startsFile = !append || !engine::files::Exists(fileName) ||
                            std::filesystem::file_size(fileName, sizeError) == 0 || sizeError;
    if (startsFile) text = BYTE_ORDER_MARK;
    for (const auto& line : lines) {
        // A break inside an item would read back as two lines. Ending each item with a line feed
        // also lets a later append start on a fresh line.
        text += WithoutLineBreaks(line);
        text += '\n';
    }
    engine::IoResult written = append ? engine::files::Append(fileName, text) : engine::files::Write(fileName, text);
    if (!written) {
        engine::Log::Error(LOG_SOURCE, "{0}", written.error);
        return false;
    }
    engine::Log::Info(LOG_SOURCE, "File {0} has been saved.", fileName);
    return true;
}

bool TextFiles::RemoveTextFile(const std::string& fileName) {
    // Nothing to remove counts as success, so removing twice is fine.
    if (!engine::files::Exists(fileName)) return true;
    engine::IoResult removed = engine::files::Delete(fileName);
    if (!removed) engine::Log::Error(LOG_SOURCE, "{0}", removed.error);
    return removed.ok();
}

bool TextFiles::RenameFile(const std::string& fileName, const std::string& newName, bool deleteExisting) {
    // A missing source also gives true, so true alone does not mean that `newName` exists.
    if (!engine::files::Exists(fileName)) return true;
    engine::IoResult moved = engine::files::Rename(fileName, newName, deleteExisting);
    if (!moved) {
        engine::Log::Error(LOG_SOURCE, "{0}", moved.error);
        return false;
    }
    engine::Log::Info(LOG_SOURCE, "Rename file '{0}' as '{1}'. success? {2}", fileName, newName,
                      TrueFalse(engine::files::Exists(newName)));
    return true;
}

// Follows the same contract as the rename: true when there is no source, false only when the copy
// itself reports an error. The check of the target goes to the log and does not change the result.
bool TextFiles::CopyFile(const std::string& fileName, const std::string& targetName, bool deleteExisting) {
    if (!engine::files::Exists(fileName)) return true;
    engine::IoResult copied = engine::files::Copy(fileName, targetName, deleteExisting);
    if (!copied) {
        engine::Log::Error(LOG_SOURCE, "{0}", copied.error);
        return false;
    }
    engine::Log::Info(LOG_SOURCE, "Copy file '{0}' as '{1}'. success? {2}", fileName, targetName,
                      TrueFalse(engine::files::Exists(targetName)));
    return true;
}

}  // namespace core
