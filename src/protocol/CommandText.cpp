#include "protocol/CommandText.h"

#include "protocol/CommandJson.h"

#include <algorithm>

namespace tuneloft::protocol {

void CommandText::appendEscaped(QStringView value)
{
    const auto needsEscape = [](QChar c) { return c.unicode() < 0x20 || c == QLatin1Char('\\'); };
    if (std::none_of(value.begin(), value.end(), needsEscape)) {
        m_out += value;
        return;
    }
    // The JSON writer's string, without its quotes: a quote in the value refuses the text anyway.
    const QString quoted = encode(jsonText(value.toString()));
    m_out += QStringView(quoted).mid(1, quoted.size() - 2);
}

QString keyed(const CommandKey &key, const QString &value)
{
    return singleQuoted()("{'")(key)("': '")(value)("'}");
}

QString keyedTight(const CommandKey &key, const QString &value)
{
    return singleQuoted()("{'")(key)("':'")(value)("'}");
}

} // namespace tuneloft::protocol
