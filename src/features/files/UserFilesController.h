#pragma once

#include "connection/SendCommand.h"
#include "core/Registry.h"
#include "features/files/FolderBrowser.h"
#include "protocol/QueueAction.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The files uploaded to the player: browse their folders and queue a file.
class UserFilesController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(UserFilesController)

    Q_PROPERTY(tuneloft::FolderBrowser *folder READ folder CONSTANT)

public:
    UserFilesController(SendCommand send, QObject *parent);

    FolderBrowser *folder() const { return m_folder; }
    // As the player sends it: "root" text, "dirs" list of names, "files" list of {name, ext}.
    void setListing(const QVariantMap &listing);

    // A file row is queued on the player; a folder row does nothing. Whether it went out.
    Q_INVOKABLE bool queue(int row, tuneloft::QueueAction::Action action);

private:
    SendCommand m_send;
    FolderBrowser *m_folder;
};

} // namespace tuneloft
