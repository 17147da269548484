#pragma once

// The pieces every hand-built command text is made of. The player server reads its frames
// character for character, so a builder lists the literal pieces and values in sending order,
// keeping the exact quotes and blanks.
//
// Values go in as they are. In double-quote texts, which the player reads as JSON, a backslash
// and the control characters (U+0000 to U+001F) are escaped the way JSON writes them (\\, \n,
// \t, \u0001, ...): a raw "trail\" would swallow the closing quote and a raw "x\u0041" would
// read as "xA". Single-quote texts carry their values raw, as the player reads them: Windows
// paths travel there with their backslashes ('C:\,,'). Ordinary text is sent byte for byte.
// A value holding the quote character of its template (single quote in single-quote texts,
// double quote in double-quote texts) could end its field early, so such a text is refused as
// a whole and the builder returns a null QString. The caller must not send it and reports
// "couldn't send command". A valid command is never empty.
#include "protocol/CommandKey.h"

#include <QString>
#include <QStringView>

namespace tuneloft::protocol {

class CommandText
{
public:
    explicit CommandText(char quote)
        : m_quote(QLatin1Char(quote))
    {
    }

    // A fixed piece of the template (always ASCII).
    CommandText &operator()(const char *piece)
    {
        m_out += QLatin1String(piece);
        return *this;
    }

    // A command word, declared with its key.
    CommandText &operator()(const CommandKey &key)
    {
        m_out += key.text();
        return *this;
    }

    // A value, quoted or bare: a bare one holding the quote would open a field of its own, so
    // it is refused as well.
    CommandText &operator()(QStringView value)
    {
        if (value.contains(m_quote))
            m_refused = true;
        if (m_quote == QLatin1Char('"'))
            appendEscaped(value);
        else
            m_out += value;
        return *this;
    }
    CommandText &operator()(const QString &value) { return (*this)(QStringView(value)); }

    CommandText &operator()(qint64 number)
    {
        m_out += QString::number(number);
        return *this;
    }
    CommandText &operator()(int number) { return (*this)(qint64(number)); }

    QString result() const { return m_refused ? QString() : m_out; }
    operator QString() const { return result(); }

private:
    void appendEscaped(QStringView value);

    QChar m_quote;
    QString m_out;
    bool m_refused = false;
};

inline CommandText singleQuoted()
{
    return CommandText('\'');
}

inline CommandText doubleQuoted()
{
    return CommandText('"');
}

// {'<key>': '<value>'}: one blank after the colon.
QString keyed(const CommandKey &key, const QString &value);
// {'<key>':'<value>'}: no blank.
QString keyedTight(const CommandKey &key, const QString &value);

inline const char *bit(bool on)
{
    return on ? "1" : "0";
}

inline const char *boolText(bool on)
{
    return on ? "true" : "false";
}

} // namespace tuneloft::protocol
