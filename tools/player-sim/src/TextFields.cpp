/*
 * Splits the compound texts inside commands into numbers and names. The number readers rest on one
 * strict integer parser, and malformed input gives nullopt instead of a partial result.
 */
#include "TextFields.h"

#include <charconv>

namespace tuneloft::sim {

std::optional<int> TextFields::integer(const std::string &text)
{
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it can't use, so "12x" is caught by the end check,
    // and overflow by the error code.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return v;
}

std::optional<int> TextFields::integer(const Json &value)
{
    if (value.is_number_integer())
        return value.get<int>();
    if (value.is_string())
        return integer(value.get<std::string>());
    return std::nullopt;
}

std::optional<std::vector<int>> TextFields::integers(const std::string &text, size_t count)
{
    std::vector<int> out;
    size_t start = 0;
    while (true) {
        // "17_0_2" gives 17, 0 and 2. An empty piece, as in "17__2", fails as an integer and
        // rejects the whole text.
        const size_t end = text.find('_', start);
        const auto v = integer(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (!v)
            return std::nullopt;
        out.push_back(*v);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (out.size() != count)
        return std::nullopt;
    return out;
}

std::optional<std::pair<int, std::string>> TextFields::reference(const std::string &text)
{
    const size_t cut = text.find('_');
    if (cut == std::string::npos)
        return std::nullopt;
    const auto id = integer(text.substr(0, cut));
    // "12_video" gives 12 and "video", while "12_" is refused. Later underscores stay in the name.
    if (!id || cut + 1 >= text.size())
        return std::nullopt;
    return std::make_pair(*id, text.substr(cut + 1));
}

std::pair<std::string, std::string> TextFields::folderAndName(const std::string &text)
{
    const size_t cut = text.find(",,");
    if (cut == std::string::npos)
        return {text, std::string()};
    return {text.substr(0, cut), text.substr(cut + 2)};
}

} // namespace tuneloft::sim
