#pragma once

#include <QtGlobal>

namespace tuneloft::host {

// Keeps the display awake through the desktop's screen saver service; does nothing
// where the session bus or the service is absent.
class DBusWakeLock
{
public:
    ~DBusWakeLock();
    void set(bool keepAwake);

private:
    quint32 m_cookie = 0;
    bool m_held = false;
};

} // namespace tuneloft::host
