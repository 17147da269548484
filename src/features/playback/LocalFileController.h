#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "protocol/QueueAction.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class LibraryDetailController;
class VideoPlayerService;

// A file of the player server's library or network drive, played on this device: the file
// picked, its stream lookup and its queue commands. Every lookup carries a number; an answer
// to an older one is dropped.
class LocalFileController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(LocalFileController)

    // "network" for a network-drive file, else the library item's id.
    Q_PROPERTY(QString fileId READ fileId NOTIFY selectionChanged)
    Q_PROPERTY(QString playTitle READ playTitle NOTIFY selectionChanged)
    Q_PROPERTY(QString filePath READ filePath NOTIFY selectionChanged)
    Q_PROPERTY(bool networkFile READ networkFile NOTIFY selectionChanged)
    // "[Network Drive]" or "[Library]".
    Q_PROPERTY(QString sourceTag READ sourceTag NOTIFY selectionChanged)
    // The part of the path after its last "/", as the queue confirmations name it.
    Q_PROPERTY(QString shortName READ shortName NOTIFY selectionChanged)
    // Where the back arrow leads: the network drive or the library browser.
    Q_PROPERTY(int backIndex READ backIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool lookupPending READ lookupPending NOTIFY lookupChanged)
    Q_PROPERTY(QString lookupError READ lookupError NOTIFY lookupChanged)
    Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY lookupChanged)
    Q_PROPERTY(int lookupNumber READ lookupNumber NOTIFY lookupChanged)

public:
    LocalFileController(SendCommand send, VideoPlayerService *service, LibraryDetailController *library,
                        QObject *parent);

    QString fileId() const { return m_fileId; }
    QString playTitle() const { return m_playTitle; }
    QString filePath() const { return m_filePath; }
    bool networkFile() const { return m_fileId == QLatin1String("network"); }
    QString sourceTag() const;
    QString shortName() const;
    int backIndex() const;
    bool lookupPending() const { return m_pending; }
    QString lookupError() const { return m_error; }
    QUrl fileUrl() const { return m_fileUrl; }
    int lookupNumber() const { return m_lookup; }

    // The network drive's pick; the library's comes from the library browser.
    void selectNetworkFile(const QString &folder, const QString &name, const QString &fullPath);

    // The screen was made: asks for the picked file's address, unless this pick already ended in
    // an error. That error stays until Retry, so a screen made again (when the link comes back)
    // does not ask by itself.
    Q_INVOKABLE void screenShown();
    // Asks for the picked file's address (again, for Retry).
    Q_INVOKABLE void startLookup();
    // The player made for a looked-up address could not open it.
    Q_INVOKABLE void playerFailed(int lookup, const QString &error);
    // The screen went away: a pending answer is dropped.
    Q_INVOKABLE void screenLeft();
    // Queues the picked file on the player.
    Q_INVOKABLE bool queue(tuneloft::QueueAction::Action action);
    // The info dialog's length: hours, minutes, seconds and six digits of microseconds
    // ("1:02:03.500000").
    Q_INVOKABLE static QString infoDuration(qint64 ms);
    // The info dialog's speed, "1.0x".
    Q_INVOKABLE static QString infoSpeed(double rate);

signals:
    void selectionChanged();
    void lookupChanged();

private:
    void takeLibrarySelection();
    void setFailed(const QString &error);

    SendCommand m_send;
    VideoPlayerService *m_service;
    LibraryDetailController *m_library;

    QString m_fileId;
    QString m_playTitle;
    QString m_filePath;
    QString m_networkRef;

    int m_lookup = 0;
    bool m_pending = false;
    QString m_error;
    // The pick's last lookup or play ended in m_error.
    bool m_failed = false;
    QUrl m_fileUrl;
};

} // namespace tuneloft
