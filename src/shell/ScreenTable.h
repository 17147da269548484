#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <climits>
#include <optional>

namespace tuneloft {

// Who may use a screen. A feature gate opens when the player sent the boolean true for the
// key; in the menu an admin passes every feature gate, on the phone rails nobody does.
struct ScreenGate
{
    enum Kind { Always, Feature, Admin, TvMode };
    Kind kind = Always;
    QString feature; // Feature only

    static ScreenGate always() { return {}; }
    static ScreenGate onFeature(const QString &key) { return {Feature, key}; }
    static ScreenGate admin() { return {Admin, {}}; }
    static ScreenGate tvMode() { return {TvMode, {}}; }

    // The one gate rule. features is the map the player sent under "gas".
    bool open(const QVariantMap &features, bool admin, bool adminLiftsFeatures) const;
    static bool featureOn(const QVariantMap &features, const QString &key);
};

// A row of the menu of the wide layouts; the screen that owns it is the row's first index.
struct MenuEntry
{
    QString label;
    QString glyph;   // Material icon name, or empty when a picture is shown
    QString picture; // qrc URL
    QString color;   // the icon's own colour, or empty to follow the highlight
    bool dividerBefore = false;
    bool logout = false; // a tap logs out instead of selecting the index
    // Its place in the menu, lower first, whichever feature adds it; rows without a rank
    // follow in the order they were added.
    int rank = INT_MAX;
};

// A button of the phone's rails beside the remote control screen.
struct RailEntry
{
    enum Side { Left, Right };
    Side side = Left;
    int order = 0; // top to bottom within its side
    QString id;    // object name suffix
    QString glyph;
    QString name; // accessible name
    bool dividerBefore = false;
    bool logout = false;
};

// One screen of the main area.
struct ScreenRow
{
    int index = 0;
    QString name;           // component name, shown by the placeholder while the screen is not built
    QString qmlFile;        // path inside the QML module ("features/remote/RemoteControlScreen.qml") or a URL;
                            // empty: not built yet, a placeholder shows its name
    bool remembered = true; // may become the last content screen
    ScreenGate gate;
    // The screen whose menu row is highlighted while this one is shown (itself when it has a row).
    int menuGroup = -1;
    // Where back leads from here: the remote control screen (index 0) unless the row says
    // otherwise; -1 for nowhere.
    int backTo = 0;
    std::optional<MenuEntry> menu;
    std::optional<RailEntry> rail;
};

// Pieces of a row, for the features that add their screens. Menu and rail labels are English
// and marked with QT_TRANSLATE_NOOP("tuneloft::ScreenTable", ...): ScreenTable::shownText translates them.
namespace rows {
// Back leads to the remote control screen unless backTo() names another target.
ScreenRow screen(int index, const char *name, const char *qmlFile = "", bool remembered = true);
ScreenRow gated(ScreenRow r, ScreenGate gate);
MenuEntry glyphEntry(int rank, const char *label, const char *glyph, const char *color = "",
                     bool dividerBefore = false);
MenuEntry pictureEntry(int rank, const char *label, const char *picture, bool dividerBefore = false);
RailEntry rail(RailEntry::Side side, int order, const char *id, const char *glyph, const char *name,
               bool dividerBefore = false);
ScreenRow withMenu(ScreenRow r, MenuEntry m);
ScreenRow withRail(ScreenRow r, RailEntry e);
// The menu row highlighted while this screen shows, -1 for none.
ScreenRow inGroup(ScreenRow r, int group);
ScreenRow backTo(ScreenRow r, int target);
} // namespace rows

// Every screen the main area can show, by menu index. The menu, the phone rails, the main area
// and the remember rule read this table; each feature adds its own rows at start-up (the
// named indexes below are the shared numbering the screens navigate by).
class ScreenTable : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the screen table belongs to ShellController")
public:
    enum Index {
        RemoteControl = 0,
        PlaylistCollection = 1,
        Equalizer = 2,
        Favorite = 3,
        Emoji = 4,
        FileUpload = 5,
        NetworkDrive = 6,
        HomeTvShow = 7,
        Yt = 8,
        ShareQR = 9,
        Login = 10,
        PlaylistCollectionDetail = 11,
        UserFile = 51,
        NetworkVideoPlayer = 61,
        HomeTvShowFavorite = 71,
        YtDownload = 81,
        NewServer = 101,
        EditServer = 102,
        QRscan = 103,
        Settings = 111,
        Logout = 112,
        WebView = 123,
        ChannelVideo = 781,
        OnlineVideo = 871,
        Admin = 999,
        Library = 1101,
        LibraryDetail = 1102,
        Artist = 1103,
        Playlist = 1200,
        LibraryVideoPlayer = 11021,
    };
    Q_ENUM(Index)

    explicit ScreenTable(QObject *parent = nullptr);

    // Menu labels and rail names stay English in the rows (the menu's entry ids are its
    // labels); this is such a text in the user's language.
    static QString shownText(const QString &sourceText);

    const QList<ScreenRow> &rows() const { return m_rows; }
    // nullptr for an index that is not in the table (it shows the server list).
    const ScreenRow *row(int index) const;
    // A row with an index already present replaces it.
    void addScreen(const ScreenRow &row);

    bool isRemembered(int index) const;
    // The screen an index shows: unknown indices show the server list.
    Q_INVOKABLE QString screenName(int index) const;
    // Where its QML is; an empty URL means "not built yet".
    Q_INVOKABLE QUrl screenSource(int index) const;
    // The first index of the menu row highlighted for this index, -1 when none.
    Q_INVOKABLE int menuGroup(int index) const;
    // Where back leads from this index, -1 when nowhere; unknown indices show the server list
    // and go back as it does.
    Q_INVOKABLE int backTarget(int index) const;

signals:
    void rowsChanged();

private:
    QList<ScreenRow> m_rows;
};

} // namespace tuneloft
