#include "protocol/CommandText.h"

namespace tuneloft::protocol {

QString keyed(const CommandKey &key, const QString &value)
{
    return singleQuoted()("{'")(key)("': '")(value)("'}");
}

QString keyedTight(const CommandKey &key, const QString &value)
{
    return singleQuoted()("{'")(key)("':'")(value)("'}");
}

} // namespace tuneloft::protocol
