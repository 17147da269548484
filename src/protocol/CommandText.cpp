#include "protocol/CommandText.h"

#include <algorithm>

namespace tuneloft::protocol {

namespace {

bool needsEscape(QChar c)
{
    return c.unicode() < 0x20 || c == QLatin1Char('\\');
}

} // namespace

void CommandText::appendEscaped(QStringView value)
{
    if (std::none_of(value.begin(), value.end(), needsEscape)) {
        m_out += value;
        return;
    }
    for (const QChar c : value) {
        if (!needsEscape(c)) {
            m_out += c;
            continue;
        }
        switch (c.unicode()) {
        case u'\\':
            m_out += QLatin1String("\\\\");
            break;
        case u'\b':
            m_out += QLatin1String("\\b");
            break;
        case u'\f':
            m_out += QLatin1String("\\f");
            break;
        case u'\n':
            m_out += QLatin1String("\\n");
            break;
        case u'\r':
            m_out += QLatin1String("\\r");
            break;
        case u'\t':
            m_out += QLatin1String("\\t");
            break;
        default:
            m_out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
        }
    }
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
