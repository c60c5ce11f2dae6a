/*
 * Turns a text into numbered lines of words, once, in the constructor; after that the object is
 * only read. Callers walk Lines(), check a line's word count with ExpectWords, then pass single
 * words to Number or Integer, and a refusal ends in a thrown SourceError. WriteFileAtomically
 * stands apart: it puts finished bytes on disk.
 */
#include "common/text_source.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tools {

TextSource::TextSource(const std::filesystem::path& path) : _name(path.string()) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(_name + ": cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    Split(text.str());
}

TextSource::TextSource(std::string name, std::string_view text) : _name(std::move(name)) { Split(text); }

// Words are copied out of `text`, so a constructor may pass a temporary.
void TextSource::Split(std::string_view text) {
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Blank and comment lines count too, so the number matches the file.
        ++number;
        // A comment starts with a word that begins with '#', so that a sharp inside a note ("f#3") is kept.
        for (std::size_t hash = line.find('#'); hash != std::string_view::npos; hash = line.find('#', hash + 1)) {
            if (hash == 0 || std::isspace(static_cast<unsigned char>(line[hash - 1]))) {
                line = line.substr(0, hash);
                break;
            }
        }
        SourceLine parsed{number, {}};
        std::size_t at = 0;
        while (at < line.size()) {
            while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
            std::size_t stop = at;
            while (stop < line.size() && !std::isspace(static_cast<unsigned char>(line[stop]))) ++stop;
            if (stop > at) parsed.words.emplace_back(line.substr(at, stop - at));
            at = stop;
        }
        // Lines without words are dropped, so callers may read words[0] unchecked.
        if (!parsed.words.empty()) _lines.push_back(std::move(parsed));
    }
}

void TextSource::Fail(const SourceLine& line, std::string_view message) const {
    throw SourceError(_name + ":" + std::to_string(line.number) + ": " + std::string(message));
}

void TextSource::Fail(std::string_view message) const { throw SourceError(_name + ": " + std::string(message)); }

double TextSource::Number(const SourceLine& line, std::string_view word) const {
    // std::from_chars for double is in GCC 12's library; it ignores the locale, as a file format should.
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up: "12px" stops after 12 and is refused. from_chars also
    // reads "inf" and "nan", which the last test refuses.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value))
        Fail(line, "\"" + std::string(word) + "\" is not a number");
    return value;
}

int TextSource::Integer(const SourceLine& line, std::string_view word) const {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // "3.5" stops at the point, and a number too big for int sets the error.
    if (error != std::errc{} || end != word.data() + word.size())
        Fail(line, "\"" + std::string(word) + "\" is not a whole number");
    return value;
}

void TextSource::ExpectWords(const SourceLine& line, std::size_t least, std::size_t most) const {
    // The counts include the directive, so the message takes one off: a `least` of 5 reads as 4
    // values.
    if (line.words.size() < least || line.words.size() > most)
        Fail(line, "\"" + line.words.front() + "\" takes " +
                       (least == most ? std::to_string(least - 1)
                                      : std::to_string(least - 1) + " to " + std::to_string(most - 1)) +
                       " values");
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    auto temporary = path;
    // The temporary lies in the target's own folder, which keeps the rename within one file
    // system.
    temporary += ".part";
    {
        // The stream is closed by the end of this block, before the rename puts the file in place.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw SourceError(temporary.string() + ": cannot write");
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace tools
