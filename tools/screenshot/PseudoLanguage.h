#pragma once

#include <QString>
#include <QTranslator>

#include <cmath>

// A made-up language for layout checks: every text accented, 40% longer and in brackets
// ("Network Drive" reads "[Nétwörk Drîvé~~~~~]"), placeholders kept.
inline QString pseudoText(const QString &source)
{
    if (source.isEmpty())
        return source;
    static const QString plain = QStringLiteral("aeiouAEIOUcnyC");
    // Paired with the string above by index, so both must keep the same length and order.
    static const QString accented = QStringLiteral("àéîöüÀÉÎÖÜçñýÇ");
    QString out;
    out.reserve(source.size() * 2 + 2);
    out += QLatin1Char('[');
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        // Placeholders (%1, %n, %L1) are the code's, not words.
        if (c == QLatin1Char('%') && i + 1 < source.size()) {
            qsizetype end = i + 1;
            if (source.at(end) == QLatin1Char('L') && end + 1 < source.size())
                ++end;
            // Otherwise, as in "50% off", the percent sign is copied like ordinary text.
            if (source.at(end).isDigit() || source.at(end) == QLatin1Char('n')) {
                // Takes the whole digit run, so "%12" stays in one piece.
                while (end + 1 < source.size() && source.at(end + 1).isDigit())
                    ++end;
                out += source.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        const qsizetype k = plain.indexOf(c);
        out += k >= 0 ? accented.at(k) : c;
    }
    // Rounded up, placeholders counted: 11 characters give 4.4, so 5 tildes.
    out += QString(qsizetype(std::ceil(source.size() * 0.4)), QLatin1Char('~'));
    out += QLatin1Char(']');
    return out;
}

class PseudoLanguage : public QTranslator
{
public:
    // With no file loaded, the base class would report itself empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return pseudoText(QString::fromUtf8(sourceText));
    }
};
