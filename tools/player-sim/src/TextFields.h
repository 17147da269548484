#pragma once

#include "LooseReader.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tuneloft::sim {

// Readers for the compound values inside command texts ("17_0_2", "12_video", "folder,,name").
class TextFields
{
public:
    // An integer given bare or as decimal text.
    static std::optional<int> integer(const Json &value);
    static std::optional<int> integer(const std::string &text);
    // Exactly count integers joined by "_".
    static std::optional<std::vector<int>> integers(const std::string &text, size_t count);
    // An item reference: id, "_", table name.
    static std::optional<std::pair<int, std::string>> reference(const std::string &text);
    // A folder reference: folder, ",,", name (the name may be empty).
    static std::pair<std::string, std::string> folderAndName(const std::string &text);
};

} // namespace tuneloft::sim
