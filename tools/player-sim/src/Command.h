#pragma once

#include "LooseReader.h"

#include <string>

namespace tuneloft::sim {

// A decoded command frame: its name, the value under it and the whole object
// for the commands that carry further keys ('adminkey', 'index', 'q', ...).
struct Command
{
    std::string name;
    Json value;
    Json frame;

    // The text under a further key, or "" when absent or not a text.
    std::string text(const char *key) const
    {
        const auto it = frame.find(key);
        return it != frame.end() && it->is_string() ? it->get<std::string>() : std::string();
    }
    // The value as text: the remote quotes most values, but numbers pass too.
    std::string valueText() const
    {
        if (value.is_string())
            return value.get<std::string>();
        if (value.is_number_integer())
            return std::to_string(value.get<long long>());
        return std::string();
    }
};

} // namespace tuneloft::sim
