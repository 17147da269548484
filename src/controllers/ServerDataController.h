#pragma once

#include "core/Registry.h"
#include "models/JsonTypes.h"
#include "models/PlaylistCollection.h"
#include "models/PlaylistModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// What the remote knows of the player: playback and sound state, the current playlist,
// libraries, the current library page, favourites, collections, keyboard layouts and the
// feature switches. Written by the server messages; nothing here is persisted.
class ServerDataController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    TUNELOFT_REGISTRY_SINGLETON(ServerDataController)

    Q_PROPERTY(QString playState READ playState NOTIFY playStateChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double percent READ percent NOTIFY percentChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(int audioTrackCount READ audioTrackCount NOTIFY audioTrackCountChanged)
    Q_PROPERTY(QString audioChannel READ audioChannel NOTIFY audioChannelChanged)
    Q_PROPERTY(int currentAudioTrack READ currentAudioTrack NOTIFY currentAudioTrackChanged)
    Q_PROPERTY(double volumeFraction READ volumeFraction NOTIFY volumeChanged)
    Q_PROPERTY(int volumePercent READ volumePercent NOTIFY volumeChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
    Q_PROPERTY(QString repeatMode READ repeatMode NOTIFY repeatModeChanged)
    Q_PROPERTY(bool originalRatio READ originalRatio NOTIFY originalRatioChanged)
    Q_PROPERTY(QVariantList keyboardLayouts READ keyboardLayouts NOTIFY keyboardLayoutsChanged)
    Q_PROPERTY(int pageStartIndex READ pageStartIndex NOTIFY pageStartIndexChanged)
    Q_PROPERTY(int pageSize READ pageSize NOTIFY pageSizeChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY totalPagesChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(QVariantList libraryItems READ libraryItems NOTIFY libraryItemsChanged)
    Q_PROPERTY(QVariantMap featureMap READ featureMap NOTIFY featureMapChanged)
    Q_PROPERTY(QVariantList collectionItems READ collectionItems NOTIFY collectionItemsChanged)
    Q_PROPERTY(QVariantList favoriteItems READ favoriteItems NOTIFY favoriteItemsChanged)
    Q_PROPERTY(tuneloft::PlaylistCollection playlistCollections READ playlistCollections NOTIFY playlistCollectionsChanged)
    Q_PROPERTY(QVariantList videoLibraries READ videoLibraries NOTIFY videoLibrariesChanged)
    Q_PROPERTY(QVariantList audioLibraries READ audioLibraries NOTIFY audioLibrariesChanged)
    Q_PROPERTY(tuneloft::PlaylistModel *playlist READ playlist CONSTANT)

public:
    explicit ServerDataController(QObject *parent);

    QString playState() const { return m_playState; }
    double position() const { return m_position; }
    double percent() const { return m_percent; }
    int currentIndex() const { return m_currentIndex; }
    double duration() const { return m_duration; }
    int audioTrackCount() const { return m_audioTrackCount; }
    QString audioChannel() const { return m_audioChannel; }
    int currentAudioTrack() const { return m_currentAudioTrack; }
    double volumeFraction() const { return m_volumeFraction; }
    int volumePercent() const { return m_volumePercent; }
    bool muted() const { return m_muted; }
    QString repeatMode() const { return m_repeatMode; }
    bool originalRatio() const { return m_originalRatio; }
    QVariantList keyboardLayouts() const { return m_keyboardLayouts; }
    int pageStartIndex() const { return m_pageStartIndex; }
    int pageSize() const { return m_pageSize; }
    int totalPages() const { return m_totalPages; }
    int currentPage() const { return m_currentPage; }
    QVariantList libraryItems() const { return m_libraryItems; }
    QVariantMap featureMap() const { return m_featureMap; }
    QVariantList collectionItems() const { return m_collectionItems; }
    QVariantList favoriteItems() const { return m_favoriteItems; }
    PlaylistCollection playlistCollections() const { return m_playlistCollections; }
    QVariantList videoLibraries() const { return m_videoLibraries; }
    QVariantList audioLibraries() const { return m_audioLibraries; }
    PlaylistModel *playlist() const { return m_playlist; }

    // A feature switch counts only when the player sent the boolean true for it.
    Q_INVOKABLE bool feature(const QString &key) const;
    Q_INVOKABLE QString printDuration(double seconds) const;

    // Position and duration in seconds. Both also mean the player is playing.
    void setCurrentPosition(double position);
    void setDuration(double duration);
    // Percent, position and duration back to 0, in that order.
    void resetPercent();
    // A library page message: items, start index, page size, current page, total pages,
    // in that order. Throws TypeError at a wrong-typed field; earlier fields stay set.
    void setItemData(const Json &page);
    // Replaces the current playlist's items with the entries. Throws TypeError at a bad
    // entry, leaving the playlist empty. The caller lets the playlist notify.
    void setPlaylist(const Json &entries);

    void setPlayState(const QString &state);
    void setCurrentIndex(int index);
    void setAudioTrackCount(int count);
    void setAudioChannel(const QString &channel);
    void setCurrentAudioTrack(int track);
    // volume in percent, 0..100
    void setVolume(double volume);
    void setMuted(bool muted);
    void setRepeatMode(const QString &mode);
    void setOriginalRatio(bool on);
    void setKeyboardLayouts(const QVariantList &layouts);
    void setCollectionItems(const QVariantList &items);
    void setFavoriteItems(const QVariantList &items);
    // These two are read when a screen is built; they do not notify.
    void setFeatureMapSilently(const QVariantMap &features) { m_featureMap = features; }
    void setPlaylistCollectionsSilently(const QVariantList &collections);
    void clearLibraries();
    void appendVideoLibrary(const QVariant &library);
    void appendAudioLibrary(const QVariant &library);

    // The connection's resets: a lost connection forgets the keyboard layouts, a logout
    // also stops playback.
    void clearKeyboardLayouts() { setKeyboardLayouts({}); }
    void resetOnLogout();

signals:
    void playStateChanged();
    void positionChanged();
    void percentChanged();
    void currentIndexChanged();
    void durationChanged();
    void audioTrackCountChanged();
    void audioChannelChanged();
    void currentAudioTrackChanged();
    void volumeChanged();
    void mutedChanged();
    void repeatModeChanged();
    void originalRatioChanged();
    void keyboardLayoutsChanged();
    void pageStartIndexChanged();
    void pageSizeChanged();
    void totalPagesChanged();
    void currentPageChanged();
    void libraryItemsChanged();
    void featureMapChanged();
    void collectionItemsChanged();
    void favoriteItemsChanged();
    void playlistCollectionsChanged();
    void videoLibrariesChanged();
    void audioLibrariesChanged();

private:
    template <class T>
    void assign(T &member, const T &value, void (ServerDataController::*changed)())
    {
        if (member == value)
            return;
        member = value;
        emit(this->*changed)();
    }
    void setPosition(double p) { assign(m_position, p, &ServerDataController::positionChanged); }
    void setPercent(double p) { assign(m_percent, p, &ServerDataController::percentChanged); }
    void setDurationValue(double d) { assign(m_duration, d, &ServerDataController::durationChanged); }

    QString m_playState = QStringLiteral("stop");
    double m_position = 0;
    double m_percent = 0;
    int m_currentIndex = 1;
    double m_duration = 0;
    int m_audioTrackCount = 1;
    QString m_audioChannel = QStringLiteral("s");
    int m_currentAudioTrack = 1;
    double m_volumeFraction = 1;
    int m_volumePercent = 0;
    bool m_muted = false;
    QString m_repeatMode = QStringLiteral("None");
    bool m_originalRatio = false;
    QVariantList m_keyboardLayouts;
    int m_pageStartIndex = 0;
    int m_pageSize = 0;
    int m_totalPages = 0;
    int m_currentPage = 1;
    QVariantList m_libraryItems;
    QVariantMap m_featureMap;
    QVariantList m_collectionItems;
    QVariantList m_favoriteItems;
    PlaylistCollection m_playlistCollections;
    QVariantList m_videoLibraries;
    QVariantList m_audioLibraries;
    PlaylistModel *m_playlist;
};

} // namespace tuneloft
