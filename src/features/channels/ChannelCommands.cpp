/*
 * Builds the text that asks the player for the channels of one group in a channel file, together
 * with a search.
 */
#include "features/channels/ChannelCommands.h"

#include "protocol/CommandText.h"

namespace tuneloft::protocol {

namespace {

const CommandKey kTvShowItems("gettvshowitems");

} // namespace

QString getTvShowItems(const QString &fileName, const QString &groupName, const QString &search)
{
    return singleQuoted()("{'")(kTvShowItems)("':['")(fileName)("','")(groupName)("', '")(search)("' ]}");
}

} // namespace tuneloft::protocol
