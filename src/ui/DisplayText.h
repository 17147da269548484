#pragma once

#include <QString>
#include <QVariant>

namespace tuneloft {

// The most characters of one server string the remote shows. A line or a title never needs
// more, and laying out megabytes of text would freeze the window.
inline constexpr qsizetype kMaxDisplayChars = 512;

// `text` when it fits, else its start with "…" so that the result is kMaxDisplayChars long.
// Never splits a surrogate pair.
QString clipForDisplay(const QString &text);
// The same for a string held in a variant; other values pass unchanged.
QVariant clipForDisplay(const QVariant &value);

} // namespace tuneloft
