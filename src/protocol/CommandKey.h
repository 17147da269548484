#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tuneloft::protocol {

// A word the remote sends as a command: the key a command starts with ("poweroff") or the
// word an envelope carries ({'send':{'cmd':'stop'}}, {'get': 'gas'}). Each word is declared
// once, as a constant at namespace scope in the .cpp of the builders that write it:
//
//     const CommandKey kPowerOff("poweroff");
//     QString powerOff(const QString &key) { return keyedTight(kPowerOff, key); }
//
// The declaration enters the word in commandNames() while the library loads, and builders
// write command words only through their constants, so no word can miss from that list.
class CommandKey
{
public:
    // word is a literal: only the pointer is kept.
    explicit CommandKey(const char *word);
    CommandKey(const CommandKey &) = delete;
    CommandKey &operator=(const CommandKey &) = delete;

    const char *word() const { return m_word; }
    QLatin1String text() const { return QLatin1String(m_word); }

private:
    const char *m_word;
};

// Every declared command word, sorted, so that checks can make sure no screen writes one itself.
QStringList commandNames();
bool isCommandName(QStringView word);

} // namespace tuneloft::protocol
