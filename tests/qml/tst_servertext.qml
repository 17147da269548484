import QtQuick
import QtQuick.Window
import QtTest
import Tuneloft
import TestSupport

// Every screen of the real main window, with the player's and the user's texts at their
// hardest for the text renderer: colour emoji, a joined family, a flag, a symbol beyond the
// first plane, stacked combining marks and right-to-left scripts. Lists, cards, menus' header
// rows, a dialog, notices and the side playlist are drawn and grabbed at a phone's and a
// desktop's width. A renderer that cannot draw a glyph ends the process; a QML warning fails
// the test.
Item {
    id: root
    width: 400
    height: 600

TestCase {
    id: tc
    name: "ServerText"
    when: windowShown

    readonly property var texts: [
        "🎵", "Party 🎉 mix", "👨‍👩‍👧‍👦", "🇩🇪", "𝄞",
        "e\u0301", "Z\u0324\u0354\u0367\u0311\u0313a\u0308\u0356\u032d\u0308\u0307",
        "مرحبا بالعالم", "שלום"
    ]
    // All of them in one text, for the places that hold one.
    readonly property string mixed: texts.join(" ")
    // Faults already reported, each a pattern of its warning; take a line out with its fix.
    // A small PNG, for the emoji pictures.
    readonly property string picture: "iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAIAAADwyuo0AAAAEElEQVR4nGP4z8AARwzIHABvqgf5gNwAKAAAAABJRU5ErkJggg=="

    // Every screen the main area shows, but the TV mode's web view and the players, which
    // need a web engine or a stream to show anything at all.
    readonly property var screens: [
        ScreenTable.RemoteControl, ScreenTable.PlaylistCollection, ScreenTable.PlaylistCollectionDetail,
        ScreenTable.Equalizer, ScreenTable.Favorite, ScreenTable.Emoji, ScreenTable.FileUpload,
        ScreenTable.UserFile, ScreenTable.NetworkDrive, ScreenTable.HomeTvShow, ScreenTable.HomeTvShowFavorite,
        ScreenTable.Yt, ScreenTable.YtDownload, ScreenTable.ShareQR, ScreenTable.Admin, ScreenTable.Settings,
        ScreenTable.Library, ScreenTable.LibraryDetail, ScreenTable.Artist, ScreenTable.Playlist,
        ScreenTable.Login, ScreenTable.NewServer, ScreenTable.EditServer, ScreenTable.QRscan
    ]
    // The pages a screen keeps behind a tab, by the tab's object name.
    readonly property var tabs: ({
        [ScreenTable.Favorite]: ["favoriteTabGrid"],
        [ScreenTable.Emoji]: ["emojiTabPictures"],
        [ScreenTable.Library]: ["libraryTabAudio"],
        [ScreenTable.YtDownload]: ["downloadTab_downloading", "downloadTab_downloaded"]
    })

    Component {
        id: windowComponent
        Window {
            visible: true
            MainScreen { anchors.fill: parent }
        }
    }

    function pushAndWait(value, check) {
        var frame = JSON.stringify(value)
        verify(TestPeer.push(frame), "not handled: " + frame)
        tryVerify(check, 3000, "not applied: " + frame)
    }

    // One entry per text, made by `make(text, i)`.
    function each(make) {
        return texts.map(make)
    }

    // What the player sends, with the texts wherever it sends text.
    function pushServerTexts() {
        pushAndWait({ gas: { cs: true, fs: true, ns: true, ts: true, ms: true, ar: true } },
                    function() { return PlayerStateController.featureMap.ms === true })
        pushAndWait({ chkadmin: true }, function() { return AdminAccess.granted })
        pushAndWait({ audiotracks: 2 }, function() { return PlayerStateController.audioTrackCount === 2 })
        pushAndWait({ getplaylistitems: { currentIndex: 1, items: each(function(t, i) {
            return { fileid: i + 1, title: t, filepath: "/m/" + t + ".mkv" } }) } },
                    function() { return PlaylistController.playlist.count === texts.length })
        pushAndWait({ getplaylistcollection: each(function(t) { return { filename: t } }) },
                    function() { return LibraryContentController.playlistCollections.count === texts.length })
        CollectionDetailController.openCollection(mixed)
        pushAndWait({ getcollectionitems: { getcollectionitems: each(function(t) { return [t, "/m/" + t + ".mp3"] }) } },
                    function() { return LibraryContentController.collectionItems.count === texts.length })
        pushAndWait({ getfavoriteitems: each(function(t, i) { return [(i + 1) + "_video", t, 65, "/f/" + t + ".mkv", 0, 3, 1] }) },
                    function() { return LibraryContentController.favorites.count === texts.length })
        pushAndWait({ getlibraries: each(function(t, i) { return [i + 1, t, i % 2 ? "audio" : "video"] }) }, function() {
            return LibraryContentController.videoLibraries.count + LibraryContentController.audioLibraries.count
                === texts.length
        })
        verify(LibraryDetailController.openLibrary(1, mixed, "video"))
        pushAndWait({ getlibraryitemsv207: { items: each(function(t, i) { return [20 + i, t, 65, "/l/" + t + ".mkv", 0, 3, i % 2] }),
                                             limitpageindex: 0, pagesize: 6, totalpage: 2 } },
                    function() { return LibraryContentController.libraryPage.count === texts.length })
        pushAndWait({ artists: { currentpage: 1, totalpage: 2, limitpageindex: 0, artists: each(function(t, i) {
            return { artist_id: i + 1, artist_name: t, artist_photo: "", libid: 1 } }) } },
                    function() { return ArtistsController.artistPage.count === texts.length })
        pushAndWait({ kb: [{ name: mixed, keys: [["🎵", "𝄞", "e\u0301"], ["ש", "م", "🇩🇪"]] }] },
                    function() { return PlayerStateController.keyboardLayouts.count === 1 })
        pushAndWait({ getemojimsg: { emoji: each(function(t, i) { return [i + 1, t, picture] }),
                                     message: each(function(t, i) { return [i + 1, t] }) } },
                    function() { return EmojiMessageController.messages.count === texts.length })
        pushAndWait({ getuserfiles: { root: mixed, dirs: texts, files: each(function(t) { return { name: t + ".mp3", ext: "mp3" } }) } },
                    function() { return UserFilesController.folder.root === mixed })
        pushAndWait({ getnetworkfiles: { root: mixed, filelist: each(function(t, i) {
            return i % 2 ? { name: t, type: "dir" } : { name: t + ".mkv", type: "file", ext: "mkv", full_path: "/s/" + t + ".mkv" } }) } },
                    function() { return NetworkDriveController.folder.root === mixed })
        pushAndWait({ gettvshowfile: [{ filename: mixed, groupdata: each(function(t) { return [t, 1] }) }] },
                    function() { return HomeTvShowController.channelFiles.length === 1 })
        pushAndWait({ gettvshowitems: each(function(t) { return ["none", t, "/tv/" + t] }) },
                    function() { return HomeTvShowController.channels.count === texts.length })
        for (var i = 0; i < 3; ++i)
            FavouriteChannels.toggle("none", texts[i], "/tv/" + texts[i])
        YtController.searchText = mixed
        pushAndWait({ getytdata: { hasmore: true, result: each(function(t, i) {
            return { url: "u" + i, title: t, thumbnail: "none", durationtxt: "3:05", viewstxt: t,
                     channel: { thumbnail: "none", name: t }, btn_ws_download: true } }) } },
                    function() { return YtController.results.count === texts.length })
        YtController.openDownloads()
        var queue = function(t, i) { return { url: "q" + i, title: t, thumbnail: "none", durationtxt: "1:00",
                                             percent_value: 42, file_path: "/d/" + t } }
        pushAndWait({ ytdownloadlist: { isadmin: true, pending: each(queue), downloading: each(queue),
                                        downloaded: each(queue), failed: each(queue) } },
                    function() { return YtController.downloaded.count === texts.length })
        pushAndWait({ flytxt: { isShow: true, animation: false, random_color: false, templates: each(function(t) {
            return { name: t, text: t, isShow: true } }) } },
                    function() { return AdminController.templates.count === texts.length })
    }

    // What the user types: server names, searches and a message.
    function setUserTexts() {
        for (var i = 0; i < texts.length; ++i)
            ServerListModel.addServer(texts[i], "127.0.0.1", String(TestPeer.port))
        ServerFormController.setNewServerFields(mixed, "127.0.0.1", "8091")
        ServerFormController.startEditing(ServerListModel.count - 1)
        LibraryDetailController.searchText = mixed
        ArtistsController.artistSearchText = mixed
        EmojiMessageController.messageText = mixed
    }

    function makeWindow(w) {
        var win = createTemporaryObject(windowComponent, tc, { width: w, height: 800 })
        verify(win)
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        return win
    }

    // Shows the screen and grabs the window once it is built and laid out.
    function showAndGrab(win, index) {
        ShellController.show(index)
        tryVerify(function() {
            var loader = findChild(win.contentItem, "mainAreaLoader")
            return loader !== null && loader.status === Loader.Ready && loader.item !== null
        }, 5000, "screen " + index + " not built")
        grab(win, "screen " + index)
    }

    // Draws a frame and reads it back: the glyphs are rasterised then.
    function grab(win, what) {
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn: " + what)
        var image = grabImage(win.contentItem)
        compare(image.width, win.width, what)
    }

    // The screen the main area shows.
    function screenOf(win) {
        var loader = findChild(win.contentItem, "mainAreaLoader")
        verify(loader && loader.item, "no screen")
        return loader.item
    }

    // Opens a menu from the first visible button of that name on the screen shown (or in
    // `within`), grabs it with its header row and returns it.
    function grabMenu(win, button, menuName, within) {
        var place = within || screenOf(win)
        var b = null
        tryVerify(function() { b = findChild(place, button); return b !== null && b.visible && b.width > 0 },
                  3000, "no button " + button)
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        mouseClick(b)
        var menu = findChild(place, menuName) || findChild(screenOf(win), menuName)
        verify(menu, "no menu " + menuName)
        tryCompare(menu, "opened", true)
        grab(win, menuName)
        return menu
    }

    function closeMenu(menu) {
        menu.close()
        tryCompare(menu, "visible", false)
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
        pushServerTexts()
        setUserTexts()
    }

    function init() {
        // Any warning fails the test it appears in, but the sound server's absence (the scan
        // screen's device list asks for it).
        failOnWarning(new RegExp("^(?!PulseAudioService: )"))
        ShellController.sidePlaylist = false
        ShellController.menuCollapsed = true
    }

    function test_screens_data() {
        return [ { tag: "390", w: 390 }, { tag: "1440", w: 1440 } ]
    }
    function test_screens(data) {
        ShellController.show(ScreenTable.RemoteControl)
        ShellController.menuCollapsed = false
        var win = makeWindow(data.w)
        for (var s = 0; s < screens.length; ++s) {
            showAndGrab(win, screens[s])
            var pages = tabs[screens[s]] || []
            for (var p = 0; p < pages.length; ++p) {
                var tab = findChild(win.contentItem, pages[p])
                verify(tab && tab.visible, "no tab " + pages[p])
                mouseClick(tab)
                grab(win, pages[p])
            }
        }
        // The scanned text shows on the scan screen.
        var scan = findChild(win.contentItem, "qrScanScreen")
        scan.useScanned(mixed)
        compare(findChild(scan, "scanNotice").text.indexOf(mixed) >= 0, true)
        grab(win, "scan notice")
    }

    // The side playlist next to a list of server texts, and its row menu.
    function test_sidePlaylist() {
        var win = makeWindow(1440)
        showAndGrab(win, ScreenTable.Favorite)
        ShellController.sidePlaylist = true
        var panel = findChild(win.contentItem, "sidePlaylistPanel")
        tryVerify(function() { return panel.visible && panel.width > 0 })
        grab(win, "side playlist")
        closeMenu(grabMenu(win, "rowMenu_0", "playlistRowMenu", panel))
    }

    // Menus whose header row names the entry, the notice that names what was sent, and a
    // dialog over a list of server texts.
    function test_menusNoticesAndDialogs_data() {
        return [ { tag: "390", w: 390 }, { tag: "1440", w: 1440 } ]
    }
    function test_menusNoticesAndDialogs(data) {
        var win = makeWindow(data.w)
        showAndGrab(win, ScreenTable.Favorite)
        var menu = grabMenu(win, "rowMenu_0", "favoriteListMenu")
        mouseClick(findChild(menu, "itemPlayNow"))
        var notice = findChild(screenOf(win), "sendNotice")
        tryCompare(notice, "opened", true)
        compare(notice.message, texts[0])
        grab(win, "send notice")

        showAndGrab(win, ScreenTable.Yt)
        closeMenu(grabMenu(win, "rowMenu_1", "ytListMenu"))

        showAndGrab(win, ScreenTable.HomeTvShow)
        closeMenu(grabMenu(win, "channelMenu_2", "channelMenu"))

        showAndGrab(win, ScreenTable.Emoji)
        var send = findChild(win.contentItem, "emojiSendText")
        tryVerify(function() { send = findChild(win.contentItem, "emojiSendText"); return send !== null && send.visible })
        verify(TestFrames.waitForNext(win.contentItem), "no frame drawn")
        mouseClick(send)
        var sent = findChild(screenOf(win), "emojiSendNotice")
        tryCompare(sent, "opened", true)
        verify(sent.message.indexOf(mixed) >= 0, sent.message)
        grab(win, "message notice")

        showAndGrab(win, ScreenTable.YtDownload)
        tryVerify(function() { return findChild(win.contentItem, "downloadTab_downloaded") !== null })
        mouseClick(findChild(win.contentItem, "downloadTab_downloaded"))
        // Every page's rows have the button; the downloaded page's show it, once it came to rest.
        var downloaded = findChild(screenOf(win), "downloadList_downloaded")
        var lastX = NaN
        tryVerify(function() {
            var x = downloaded.mapToItem(null, 0, 0).x
            var resting = x === lastX && x >= 0 && x < win.width
            lastX = x
            return resting
        }, 3000, "the downloaded page does not come to rest")
        menu = grabMenu(win, "downloadedMenu_0", "downloadedMenu", downloaded)
        mouseClick(findChild(menu, "downloadedDelete"))
        var dialog = findChild(screenOf(win), "confirmDeleteFile")
        tryCompare(dialog, "opened", true)
        grab(win, "dialog")
        mouseClick(findChild(dialog, "confirmNo"))
        tryCompare(dialog, "visible", false)
    }
}
}
