/*
 * Turns one text into a JSON value by recursive descent. value looks at the next character and
 * hands over to object, list, string, number or word, and the first two call value again for their
 * contents. They share m_pos, which each leaves just past what it consumed, and m_depth, which
 * counts open brackets. An error ends the parse through fail, whose message carries the offset in
 * m_pos, so some methods move it back to the start of the bad token first.
 */
#include "LooseReader.h"

#include <cctype>
#include <charconv>

namespace tuneloft::sim {

namespace {
constexpr int kMaxDepth = 64; // a hostile frame must not exhaust the stack
}

Json LooseReader::parse(std::string_view text)
{
    LooseReader reader(text);
    Json result = reader.value();
    reader.skipBlanks();
    if (reader.m_pos != text.size())
        reader.fail("trailing characters");
    return result;
}

void LooseReader::fail(const char *what) const
{
    throw Error(std::string(what) + " at offset " + std::to_string(m_pos));
}

// The end of the text reads as '\0', which matches no bracket, quote or separator, so the loops in
// object and list run into a fail there instead of past the end.
char LooseReader::peek() const
{
    return m_pos < m_text.size() ? m_text[m_pos] : '\0';
}

void LooseReader::skipBlanks()
{
    while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
        ++m_pos;
}

Json LooseReader::value()
{
    skipBlanks();
    const char c = peek();
    if (c == '{' || c == '[') {
        // 64 open brackets pass and the 65th fails.
        if (++m_depth > kMaxDepth)
            fail("nested too deeply");
        Json v = c == '{' ? object() : list();
        --m_depth;
        return v;
    }
    if (c == '\'' || c == '"')
        return string();
    if (c == '-' || c == '+' || c == '.' || std::isdigit(static_cast<unsigned char>(c)))
        return number();
    if (std::isalpha(static_cast<unsigned char>(c)))
        return word();
    fail("unexpected character");
}

Json LooseReader::object()
{
    ++m_pos; // '{'
    Json obj = Json::object();
    skipBlanks();
    while (peek() != '}') {
        skipBlanks();
        const char q = peek();
        if (q != '\'' && q != '"')
            fail("expected a quoted key");
        std::string key = string();
        skipBlanks();
        if (peek() != ':')
            fail("expected ':'");
        ++m_pos;
        // A repeated key keeps its first place and takes the last value.
        obj[key] = value();
        skipBlanks();
        // After a comma the loop test comes next, so {'a': 1,} is accepted; {,} fails because a
        // key must follow the brace.
        if (peek() == ',') {
            ++m_pos;
            skipBlanks();
        } else if (peek() != '}') {
            fail("expected ',' or '}'");
        }
    }
    ++m_pos;
    return obj;
}

Json LooseReader::list()
{
    ++m_pos; // '['
    Json arr = Json::array();
    skipBlanks();
    while (peek() != ']') {
        if (m_pos >= m_text.size())
            fail("unterminated list");
        arr.push_back(value());
        skipBlanks();
        if (peek() == ',') {
            ++m_pos;
            skipBlanks();
        } else if (peek() != ']') {
            fail("expected ',' or ']'");
        }
    }
    ++m_pos;
    return arr;
}

std::string LooseReader::string()
{
    const char quote = m_text[m_pos];
    const size_t start = m_pos;
    // Either quote follows JSON's rules, escapes included: the text is handed to the JSON
    // reader in double quotes (a double quote inside single ones escaped on the way).
    std::string json = "\"";
    size_t i = m_pos + 1;
    while (i < m_text.size() && m_text[i] != quote) {
        if (m_text[i] == '\\') {
            // An escape is copied as a pair, so an escaped quote does not end the string. A lone
            // backslash at the end moves i beyond the text and counts as unterminated.
            json.append(m_text.substr(i, 2));
            i += 2;
        } else {
            // 'say "hi"' is handed on as "say \"hi\"".
            if (m_text[i] == '"')
                json += '\\';
            json += m_text[i++];
        }
    }
    if (i >= m_text.size())
        fail("unterminated string");
    json += '"';
    m_pos = i + 1;
    try {
        return Json::parse(json).get<std::string>();
    } catch (const nlohmann::json::exception &) {
        m_pos = start;
        fail("bad escape in string");
    }
}

Json LooseReader::number()
{
    const size_t start = m_pos;
    if (peek() == '-' || peek() == '+')
        ++m_pos;
    bool real = false;
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++m_pos;
        } else if (c == '.' || c == 'e' || c == 'E'
                   || ((c == '-' || c == '+') && (m_text[m_pos - 1] == 'e' || m_text[m_pos - 1] == 'E'))) {
            real = true;
            ++m_pos;
        } else {
            break;
        }
    }
    std::string digits(m_text.substr(start, m_pos - start));
    // from_chars accepts no leading plus.
    if (!digits.empty() && digits.front() == '+')
        digits.erase(0, 1);
    if (!real) {
        long long v = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (ec == std::errc() && end == digits.data() + digits.size())
            return v;
        // An integer too large for long long goes on to be read as a double; 99999999999999999999
        // becomes 1e20.
        if (ec != std::errc::result_out_of_range)
            fail("bad number");
    }
    try {
        size_t used = 0;
        const double d = std::stod(digits, &used);
        if (used != digits.size())
            fail("bad number");
        return d;
    } catch (const std::logic_error &) {
        // Only stod's own exceptions arrive here: they are logic errors, whereas the Error thrown
        // above is a runtime_error.
        m_pos = start;
        fail("bad number");
    }
}

Json LooseReader::word()
{
    const size_t start = m_pos;
    while (m_pos < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[m_pos])))
        ++m_pos;
    const std::string_view w = m_text.substr(start, m_pos - start);
    if (w == "true" || w == "True")
        return true;
    if (w == "false" || w == "False")
        return false;
    if (w == "null" || w == "None")
        return nullptr;
    m_pos = start;
    fail("unknown word");
}

} // namespace tuneloft::sim
