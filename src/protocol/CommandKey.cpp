#include "protocol/CommandKey.h"

#include <algorithm>
#include <vector>

namespace tuneloft::protocol {

namespace {

// Filled by the constants' constructors while the library loads; read-only afterwards. A
// function's own static, so that it exists before the first constant of any file needs it.
std::vector<const char *> &declared()
{
    static std::vector<const char *> words;
    return words;
}

} // namespace

CommandKey::CommandKey(const char *word)
    : m_word(word)
{
    declared().push_back(word);
}

QStringList commandNames()
{
    QStringList names;
    names.reserve(qsizetype(declared().size()));
    for (const char *word : declared())
        names << QString::fromLatin1(word);
    names.sort();
    return names;
}

bool isCommandName(QStringView word)
{
    const std::vector<const char *> &words = declared();
    return std::any_of(words.cbegin(), words.cend(), [word](const char *w) { return word == QLatin1String(w); });
}

} // namespace tuneloft::protocol
