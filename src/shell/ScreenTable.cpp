#include "shell/ScreenTable.h"

#include "shell/ShellParts.h"

#include <algorithm>

namespace tuneloft {

bool ScreenGate::featureOn(const QVariantMap &features, const QString &key)
{
    // Only the boolean true counts: "true", 1 or a missing key keep the feature off.
    const QVariant v = features.value(key);
    return v.typeId() == QMetaType::Bool && v.toBool();
}

bool ScreenGate::open(const QVariantMap &features, bool admin, bool adminLiftsFeatures) const
{
    switch (kind) {
    case Always:
        return true;
    case Admin:
        return admin;
    case TvMode:
        return featureOn(features, QStringLiteral("tv")) && featureOn(features, QStringLiteral("ar"));
    case Feature:
        return featureOn(features, feature) || (adminLiftsFeatures && admin);
    }
    return false;
}

namespace {

using I = ScreenTable;

ScreenRow screen(int index, const char *name, const char *qmlFile = "", bool remembered = true)
{
    ScreenRow r;
    r.index = index;
    r.name = QString::fromLatin1(name);
    r.qmlFile = QString::fromLatin1(qmlFile);
    r.remembered = remembered;
    r.menuGroup = index;
    // Back leads home unless the row names another target; home itself has none.
    r.backTo = index == I::RemoteControl ? -1 : int(I::RemoteControl);
    return r;
}

ScreenRow &gated(ScreenRow &&r, ScreenGate gate)
{
    r.gate = std::move(gate);
    return r;
}

MenuEntry glyphEntry(const char *label, const char *glyph, const char *color = "", bool dividerBefore = false)
{
    MenuEntry m;
    m.label = QString::fromLatin1(label);
    m.glyph = QString::fromLatin1(glyph);
    m.color = QString::fromLatin1(color);
    m.dividerBefore = dividerBefore;
    return m;
}

MenuEntry pictureEntry(const char *label, const char *picture, bool dividerBefore = false)
{
    MenuEntry m;
    m.label = QString::fromLatin1(label);
    m.picture = QString::fromLatin1(picture);
    m.dividerBefore = dividerBefore;
    return m;
}

RailEntry rail(RailEntry::Side side, int order, const char *id, const char *glyph, const char *name,
               bool dividerBefore = false)
{
    RailEntry e;
    e.side = side;
    e.order = order;
    e.id = QString::fromLatin1(id);
    e.glyph = QString::fromLatin1(glyph);
    e.name = QString::fromLatin1(name);
    e.dividerBefore = dividerBefore;
    return e;
}

ScreenRow withMenu(ScreenRow r, MenuEntry m)
{
    r.menu = std::move(m);
    return r;
}

ScreenRow withRail(ScreenRow r, RailEntry e)
{
    r.rail = std::move(e);
    return r;
}

ScreenRow inGroup(ScreenRow r, int group)
{
    r.menuGroup = group;
    return r;
}

ScreenRow backTo(ScreenRow r, int target)
{
    r.backTo = target;
    return r;
}

} // namespace

QList<ScreenRow> ScreenTable::defaultRows()
{
    using G = ScreenGate;
    constexpr auto L = RailEntry::Left;
    constexpr auto R = RailEntry::Right;

    QList<ScreenRow> rows;
    // Menu order: the rows with a menu entry appear in the order they are listed here.
    rows << withMenu(screen(I::RemoteControl, "RemoteControlScreen", "features/remote/RemoteControlScreen.qml"),
                     pictureEntry(QT_TR_NOOP("Home"), "qrc:/assets/images/home.png"))
         << withMenu(gated(screen(I::WebView, "WebViewScreen", "features/playback/WebViewScreen.qml"), G::tvMode()),
                     pictureEntry(QT_TR_NOOP("TV Mode"), "qrc:/assets/images/tvmode.png", true))
         << withRail(withMenu(gated(screen(I::PlaylistCollection, "PlaylistCollectionScreen",
                                           "features/playlist/PlaylistCollectionScreen.qml"),
                                    G::onFeature(QStringLiteral("cs"))),
                              glyphEntry(QT_TR_NOOP("Collections"), "bookmarks", "#8BC34A")),
                     rail(L, 0, "collections", "bookmarks", QT_TR_NOOP("Collections")))
         << withRail(withMenu(screen(I::Equalizer, "EqualizerScreen", "features/equalizer/EqualizerScreen.qml"),
                              glyphEntry(QT_TR_NOOP("Equalizer"), "equalizer")),
                     rail(L, 2, "equalizer", "equalizer", QT_TR_NOOP("Equalizer")))
         << withRail(withMenu(screen(I::Favorite, "FavoriteScreen", "features/library/FavoriteScreen.qml"),
                              glyphEntry(QT_TR_NOOP("Favorites"), "favorite_border", "#F44336")),
                     rail(L, 1, "favorites", "favorite_border", QT_TR_NOOP("Favorites"), true))
         << withRail(withMenu(screen(I::Emoji, "EmojiScreen", "features/messages/EmojiScreen.qml"),
                              glyphEntry(QT_TR_NOOP("Emoji & Text"), "sentiment_satisfied_alt", "#FFEB3B")),
                     rail(L, 3, "emoji", "emoji_emotions", QT_TR_NOOP("Emoji & Text")))
         << withRail(withMenu(gated(screen(I::FileUpload, "FileUploadScreen", "features/files/FileUploadScreen.qml"),
                                    G::onFeature(QStringLiteral("fs"))),
                              glyphEntry(QT_TR_NOOP("File Upload"), "drive_folder_upload", "#2196F3")),
                     rail(L, 4, "fileUpload", "drive_folder_upload", QT_TR_NOOP("File Upload")))
         << withRail(
                withMenu(gated(screen(I::NetworkDrive, "NetworkDriveScreen", "features/files/NetworkDriveScreen.qml"),
                               G::onFeature(QStringLiteral("ns"))),
                         glyphEntry(QT_TR_NOOP("Network Drive"), "add_to_drive", "#4CAF50", true)),
                rail(R, 1, "networkDrive", "add_to_drive", QT_TR_NOOP("Network Drive"), true))
         << withRail(withMenu(gated(screen(I::HomeTvShow, "HomeTvShowScreen", "features/channels/HomeTvShowScreen.qml"),
                                    G::onFeature(QStringLiteral("ts"))),
                              glyphEntry(QT_TR_NOOP("TV Show"), "sports_soccer")),
                     rail(R, 2, "tvShow", "tv", QT_TR_NOOP("TV Show")))
         << withRail(withMenu(gated(screen(I::Yt, "YtScreen", "features/videos/YtScreen.qml"),
                                    G::onFeature(QStringLiteral("ms"))),
                              glyphEntry(QT_TR_NOOP("vidHub"), "play_circle_outline", "#F44336")),
                     rail(R, 3, "vidHub", "live_tv", QT_TR_NOOP("vidHub")))
         << withRail(withMenu(screen(I::ShareQR, "ShareQRScreen", "features/qr/ShareQRScreen.qml"),
                              glyphEntry(QT_TR_NOOP("Share QR"), "qr_code")),
                     rail(R, 4, "shareQr", "qr_code", QT_TR_NOOP("Share QR")))
         << withMenu(gated(screen(I::Login, "LoginScreen", "features/servers/LoginScreen.qml", false), G::admin()),
                     glyphEntry(QT_TR_NOOP("Servers"), "computer", "", true))
         << withRail(withMenu(gated(screen(I::Admin, "AdminScreen", "features/admin/AdminScreen.qml"), G::admin()),
                              glyphEntry(QT_TR_NOOP("Admin"), "verified_user")),
                     rail(R, 0, "admin", "verified_user", QT_TR_NOOP("Admin")))
         << withRail(withMenu(screen(I::Settings, "SettingsScreen", "features/settings/SettingsScreen.qml"),
                              glyphEntry(QT_TR_NOOP("Settings"), "settings", "#00BCD4")),
                     rail(R, 5, "settings", "settings", QT_TR_NOOP("Settings"), true));

    ScreenRow logout = screen(I::Logout, "LoginScreen", "features/servers/LoginScreen.qml", false);
    MenuEntry logoutMenu = glyphEntry(QT_TR_NOOP("Logout"), "logout", "#F44336");
    logoutMenu.logout = true;
    RailEntry logoutRail = rail(L, 5, "logout", "logout", QT_TR_NOOP("Logout"), true);
    logoutRail.logout = true;
    logout.menu = logoutMenu;
    logout.rail = logoutRail;
    rows << logout;

    // Screens without a menu row of their own; the row of their group is highlighted.
    const char *filePlayer = "features/playback/VideoPlayerScreen.qml";
    const char *streamPlayer = "features/playback/VideoScreen.qml";
    rows << backTo(inGroup(screen(I::PlaylistCollectionDetail, "PlaylistCollectionDetailScreen",
                                  "features/playlist/PlaylistCollectionDetailScreen.qml"),
                           I::PlaylistCollection),
                   I::PlaylistCollection)
         << backTo(inGroup(screen(I::UserFile, "UserFileScreen", "features/files/UserFileScreen.qml"), I::FileUpload),
                   I::FileUpload)
         << backTo(inGroup(screen(I::NetworkVideoPlayer, "VideoPlayerScreen", filePlayer), I::NetworkDrive),
                   I::NetworkDrive)
         << backTo(inGroup(screen(I::HomeTvShowFavorite, "HomeTvShowFavoriteScreen",
                                  "features/channels/HomeTvShowFavoriteScreen.qml"),
                           I::HomeTvShow),
                   I::HomeTvShow)
         << backTo(inGroup(screen(I::YtDownload, "YtDownloadScreen", "features/videos/YtDownloadScreen.qml"), I::Yt),
                   I::Yt)
         << backTo(inGroup(screen(I::NewServer, "NewServerScreen", "features/servers/NewServerScreen.qml", false),
                           I::Login),
                   I::Login)
         << backTo(inGroup(screen(I::EditServer, "EditServerScreen", "features/servers/EditServerScreen.qml", false),
                           I::Login),
                   I::Login)
         << backTo(inGroup(screen(I::QRscan, "QRscanScreen", "features/qr/QRscanScreen.qml", false), -1), I::Login)
         << backTo(inGroup(screen(I::ChannelVideo, "VideoScreen", streamPlayer), I::HomeTvShow), I::HomeTvShow)
         << backTo(inGroup(screen(I::OnlineVideo, "VideoScreen", streamPlayer), I::Yt), I::Yt)
         << inGroup(screen(I::Library, "LibraryScreen", "features/library/LibraryScreen.qml"), I::RemoteControl)
         << backTo(inGroup(screen(I::LibraryDetail, "LibraryDetailScreen", "features/library/LibraryDetailScreen.qml"),
                           I::RemoteControl),
                   I::Library)
         << backTo(inGroup(screen(I::Artist, "ArtistScreen", "features/library/ArtistScreen.qml"), I::RemoteControl),
                   I::LibraryDetail)
         << inGroup(screen(I::Playlist, "PlaylistScreen", "features/playlist/PlaylistScreen.qml", false), -1)
         << backTo(inGroup(screen(I::LibraryVideoPlayer, "VideoPlayerScreen", filePlayer), I::RemoteControl),
                   I::LibraryDetail);
    return rows;
}

ScreenTable::ScreenTable(QObject *parent)
    : QObject(parent)
    , m_rows(defaultRows())
{
}

QString ScreenTable::shownText(const QString &sourceText)
{
    return tr(sourceText.toUtf8().constData());
}

const ScreenRow *ScreenTable::row(int index) const
{
    const auto it = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                 [index](const ScreenRow &r) { return r.index == index; });
    return it == m_rows.cend() ? nullptr : &*it;
}

void ScreenTable::addScreen(const ScreenRow &row)
{
    const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                 [&row](const ScreenRow &r) { return r.index == row.index; });
    if (it != m_rows.end())
        *it = row;
    else
        m_rows.append(row);
    emit rowsChanged();
}

bool ScreenTable::isRemembered(int index) const
{
    // An index that is not in the table shows the server list but is remembered, as any
    // content index would be.
    const ScreenRow *r = row(index);
    return !r || r->remembered;
}

QString ScreenTable::screenName(int index) const
{
    const ScreenRow *r = row(index);
    return r ? r->name : QStringLiteral("LoginScreen");
}

QUrl ScreenTable::screenSource(int index) const
{
    const ScreenRow *r = row(index);
    const QString file = r ? r->qmlFile : QStringLiteral("features/servers/LoginScreen.qml");
    if (file.isEmpty())
        return {};
    const QUrl url(file);
    if (!url.scheme().isEmpty())
        return url;
    // A screen whose file is not in the module yet shows its placeholder.
    if (!ShellParts::inModule(file))
        return {};
    return ShellParts::moduleUrl(file);
}

int ScreenTable::menuGroup(int index) const
{
    const ScreenRow *r = row(index);
    return r ? r->menuGroup : -1;
}

int ScreenTable::backTarget(int index) const
{
    if (const ScreenRow *r = row(index))
        return r->backTo;
    const ScreenRow *serverList = row(Login);
    return serverList ? serverList->backTo : RemoteControl;
}

} // namespace tuneloft
