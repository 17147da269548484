#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace tuneloft::sim {

using Json = nlohmann::ordered_json;

// Reads the remote's command texts, which mix single-quoted object notation
// with real JSON: strings in single or double quotes (JSON's escapes in both),
// integers and reals, true/false/null (also True/False/None), lists
// and nested objects; blanks anywhere, a trailing comma is forgiven.
class LooseReader
{
public:
    struct Error : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    // Throws Error on anything that is not exactly one value.
    static Json parse(std::string_view text);

private:
    explicit LooseReader(std::string_view text)
        : m_text(text)
    {
    }

    Json value();
    Json object();
    Json list();
    std::string string();
    Json number();
    Json word();
    void skipBlanks();
    char peek() const;
    [[noreturn]] void fail(const char *what) const;

    std::string_view m_text;
    size_t m_pos = 0;
    int m_depth = 0;
};

} // namespace tuneloft::sim
