/*
 * Holds one picked file, from the library browser or the network drive, and has VideoPlayerService
 * turn its path into a playable address. Both kinds of pick fill the same fields, and the file id
 * tells them apart for the tag, the back target and the queue command. A new lookup, a player
 * error and leaving the screen each raise m_lookup, which makes callbacks holding an older number
 * do nothing.
 */
#include "features/playback/LocalFileController.h"

#include "features/files/FileCommands.h"
#include "features/library/LibraryCommands.h"
#include "features/library/LibraryDetailController.h"
#include "features/playback/VideoPlayerService.h"
#include "shell/ScreenTable.h"
#include "ui/DisplayText.h"

#include <QPointer>

#include <algorithm>

namespace tuneloft {

LocalFileController::LocalFileController(SendCommand send, VideoPlayerService *service,
                                         LibraryDetailController *library, QObject *parent)
    : QObject(parent)
    , m_send(std::move(send))
    , m_service(service)
    , m_library(library)
{
    if (m_library) {
        connect(m_library, &LibraryDetailController::playbackSelectionChanged, this,
                &LocalFileController::takeLibrarySelection);
        // A pick made before this object existed sent its signal unheard, so it is taken over now.
        if (!m_library->playFileId().isEmpty())
            takeLibrarySelection();
    }
}

void LocalFileController::takeLibrarySelection()
{
    m_fileId = m_library->playFileId();
    m_playTitle = m_library->playTitle();
    m_filePath = m_library->playFilePath();
    m_networkRef.clear();
    // The error belonged to the previous pick; clearing the flag lets screenShown() look up the
    // new one.
    m_failed = false;
    emit selectionChanged();
}

void LocalFileController::selectNetworkFile(const QString &folder, const QString &name, const QString &fullPath)
{
    m_fileId = QStringLiteral("network");
    m_playTitle = name;
    m_filePath = fullPath;
    // Folder "clips" and name "a.mp4" give "clips,,a.mp4", the reference queue() sends for a
    // network file.
    m_networkRef = folder + QStringLiteral(",,") + name;
    m_failed = false;
    emit selectionChanged();
}

QString LocalFileController::sourceTag() const
{
    return networkFile() ? QStringLiteral("[Network Drive]") : QStringLiteral("[Library]");
}

QString LocalFileController::shortName() const
{
    const qsizetype slash = m_filePath.lastIndexOf(QLatin1Char('/'));
    // "/media/a.mp4" gives "a.mp4"; a path without a slash is returned whole.
    return slash < 0 ? m_filePath : m_filePath.mid(slash + 1);
}

int LocalFileController::backIndex() const
{
    return networkFile() ? ScreenTable::NetworkDrive : ScreenTable::LibraryDetail;
}

void LocalFileController::screenShown()
{
    if (!m_failed)
        startLookup();
}

void LocalFileController::startLookup()
{
    // The callback below keeps this number, so a second lookup started before the first is
    // answered makes the first answer stale.
    const int lookup = ++m_lookup;
    m_pending = true;
    m_failed = false;
    m_error.clear();
    m_fileUrl.clear();
    emit lookupChanged();
    if (!m_service) {
        m_pending = false;
        setFailed(tr("Playing on this device is not available"));
        emit lookupChanged();
        return;
    }
    const VideoPlayerService::Endpoint e = m_service->endpoint();
    m_service->fetchVideoUrl(
        tvmode::baseUrl(e), m_filePath, e.password,
        [this, self = QPointer<LocalFileController>(this), lookup](const VideoPlayerService::Result &r) {
            // self is tested first because m_lookup can only be read while this object still
            // exists.
            if (!self || lookup != m_lookup)
                return;
            m_pending = false;
            if (r.error.isEmpty())
                m_fileUrl = QUrl(r.fileUrl);
            else
                setFailed(r.error);
            emit lookupChanged();
        });
}

void LocalFileController::playerFailed(int lookup, const QString &error)
{
    if (lookup != m_lookup || m_pending)
        return;
    // If lookup 4 fails, the number becomes 5, so another report for 4 is dropped and the first
    // message stays.
    ++m_lookup;
    setFailed(error.isEmpty() ? tr("The video could not be played") : error);
    m_fileUrl.clear();
    emit lookupChanged();
}

void LocalFileController::setFailed(const QString &error)
{
    m_failed = true;
    m_error = clipForDisplay(error);
}

void LocalFileController::screenLeft()
{
    // m_failed and m_error are left as they are, which is how screenShown() knows later that this
    // pick ended in an error.
    ++m_lookup;
    m_pending = false;
    m_fileUrl.clear();
    emit lookupChanged();
}

bool LocalFileController::queue(QueueAction::Action action)
{
    if (m_fileId.isEmpty())
        return false;
    if (networkFile())
        return sendQueueAction(m_send, action, protocol::kNetworkFileRefQueue, m_networkRef);
    // Item "12" of table "movies" is queued as "12_movies".
    const QString ref = m_fileId + QLatin1Char('_') + (m_library ? m_library->tableName() : QString());
    return sendQueueAction(m_send, action, protocol::kLibraryItemQueue, ref);
}

QString LocalFileController::infoDuration(qint64 ms)
{
    // Negative lengths count as zero. For 3723500 ms there are 3723 whole seconds: 3723 / 3600 is
    // 1 hour, 62 % 60 is 2 minutes, 3723 % 60 is 3 seconds, and 500000 microseconds remain.
    const qint64 us = std::max<qint64>(ms, 0) * 1000;
    const qint64 seconds = us / 1000000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(us % 1000000, 6, 10, QLatin1Char('0'));
}

QString LocalFileController::infoSpeed(double rate)
{
    return QString::number(rate, 'f', 1) + QLatin1Char('x');
}

} // namespace tuneloft

#include "moc_LocalFileController.cpp"
