#pragma once

#include <QString>

namespace tuneloft {

// What a search box keeps of a typed text: punctuation that would end a query's quoted value
// or mean something to the player's search (, . ; @ # ? ! & $ ' \ / ( )) is dropped.
QString filterSearchText(const QString &text);

} // namespace tuneloft
