#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "features/files/FolderBrowser.h"
#include "protocol/QueueAction.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class PlayerFeatures;
class ShellController;

// The folders the player shares as its network drive: browse them, queue a file on the
// player or play it on this device.
class NetworkDriveController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(NetworkDriveController)

    Q_PROPERTY(tuneloft::FolderBrowser *folder READ folder CONSTANT)
    // The player's "ar" switch: files play on this device only while it is on.
    Q_PROPERTY(bool localPlayAllowed READ localPlayAllowed NOTIFY localPlayAllowedChanged)
    // The drive file picked last for the local player: its name, its path on the player, and
    // the reference (folder + ",," + name) the player queues it by.
    Q_PROPERTY(QString playTitle READ playTitle NOTIFY playSelectionChanged)
    Q_PROPERTY(QString playFilePath READ playFilePath NOTIFY playSelectionChanged)
    Q_PROPERTY(QString networkFileRef READ networkFileRef NOTIFY playSelectionChanged)

public:
    struct Parts
    {
        SendCommand send;
        PlayerFeatures *features = nullptr;
        ShellController *shell = nullptr;
    };

    NetworkDriveController(Parts parts, QObject *parent);

    FolderBrowser *folder() const { return m_folder; }
    // As the player sends it: "root" text and "filelist", entries of name, type, ext, full_path.
    void setListing(const QVariantMap &listing);
    bool localPlayAllowed() const;

    QString playTitle() const { return m_playTitle; }
    QString playFilePath() const { return m_playFilePath; }
    QString networkFileRef() const { return m_networkFileRef; }

    // Each returns whether it did what it says (a command went out, or the player was shown).
    // A folder opens; a file plays on this device when that is allowed.
    Q_INVOKABLE bool activate(int row);
    Q_INVOKABLE bool playLocal(int row);
    Q_INVOKABLE bool queue(int row, tuneloft::QueueAction::Action action);

signals:
    void localPlayAllowedChanged();
    void playSelectionChanged();
    // A drive file was picked for the local player, which is shown next.
    void localPlayRequested(const QString &folder, const QString &name, const QString &fullPath);

private:
    Parts m_parts;
    FolderBrowser *m_folder;
    QString m_playTitle;
    QString m_playFilePath;
    QString m_networkFileRef;
};

} // namespace tuneloft
