#pragma once

// The TV channels' commands (the channel files are asked for with the initial requests,
// protocol/Requests.h). Texts follow the rules of protocol/CommandText.h.
#include <QString>

namespace tuneloft::protocol {

// {'gettvshowitems':['<file>','<group>', '<search>' ]}
QString getTvShowItems(const QString &fileName, const QString &groupName, const QString &search);

} // namespace tuneloft::protocol
