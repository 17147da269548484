#pragma once

namespace tuneloft {

// Qt Quick answers a screen reader's Press on a button only where the QML adds
// Accessible.onPressAction; this makes Press click every button (and tick every switch, check
// box and menu entry) that has no handler of its own, as a tap would. Call once, before the
// first window.
void installAccessiblePress();

} // namespace tuneloft
