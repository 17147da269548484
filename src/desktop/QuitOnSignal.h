#pragma once

#include <QObject>

class QSocketNotifier;

namespace tuneloft {

// SIGTERM and SIGINT end the event loop the ordinary way, so that what the remote holds (its
// instance socket, the store's last writes) is put away as at a window close. The handler only
// writes a byte to a socket pair; the event loop reads it and quits.
class QuitOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject *parent = nullptr);
    ~QuitOnSignal() override;

private:
    void received();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace tuneloft
