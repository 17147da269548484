import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The channel card's own pieces: its buttons by keyboard and by name, and a picture box in
// whole pixels whose picture is asked for at exactly that size, at the three widths.
Item {
    id: root
    width: 1500
    height: 900

TestCase {
    id: tc
    name: "ChannelCard"
    when: windowShown

    Component {
        id: gridComponent
        ChannelGrid {
            height: 600
            model: ListModel {
                ListElement { logo: "http://127.0.0.1:9/a.png"; name: "News 24"; stream: "S" }
                ListElement { logo: "none"; name: "BBC"; stream: "B" }
                ListElement { logo: "none"; name: "Arte"; stream: "A" }
            }
        }
    }
    SignalSpy { id: hearts; signalName: "heartPressed" }
    SignalSpy { id: menus; signalName: "menuRequested" }

    function makeGrid(w) {
        var grid = createTemporaryObject(gridComponent, root, { width: w })
        verify(grid)
        tryVerify(function() { return grid.itemAtIndex(1) !== null })
        verify(TestFrames.waitForNext(grid), "no frame drawn")
        return grid
    }

    function init() {
        FavouriteChannels.clear()
    }

    function test_buttons_by_keyboard_data() {
        return [{ tag: "Space", key: Qt.Key_Space }, { tag: "Return", key: Qt.Key_Return },
                { tag: "Enter", key: Qt.Key_Enter }]
    }

    function test_buttons_by_keyboard(data) {
        var grid = makeGrid(820)
        hearts.target = grid
        menus.target = grid
        hearts.clear()
        menus.clear()
        var card = grid.itemAtIndex(1)
        var heart = findChild(card, "channelHeart_1")
        var more = findChild(card, "channelMenu_1")
        compare(heart.Accessible.name, "Add BBC to favourites")
        compare(more.Accessible.name, "More for BBC")

        heart.forceActiveFocus()
        keyClick(data.key)
        compare(hearts.count, 1)
        compare(hearts.signalArguments[0][0], 1)
        compare(hearts.signalArguments[0][2], "BBC")
        // Tab goes on from the heart to the menu of the same card.
        keyClick(Qt.Key_Tab)
        verify(more.activeFocus)
        keyClick(data.key)
        compare(menus.count, 1)
        compare(menus.signalArguments[0][0], "BBC")
        compare(menus.signalArguments[0][2], more)
    }

    function test_heart_names_the_favourite() {
        var grid = makeGrid(820)
        FavouriteChannels.toggle("none", "BBC", "B")
        var heart = findChild(grid.itemAtIndex(1), "channelHeart_1")
        tryCompare(heart.Accessible, "name", "Remove BBC from favourites")
    }

    function test_picture_box_in_whole_pixels_data() {
        return [{ tag: "390", width: 390 }, { tag: "820", width: 820 }, { tag: "1440", width: 1440 }]
    }

    function test_picture_box_in_whole_pixels(data) {
        var grid = makeGrid(data.width)
        // Nothing cut: the cells fit the width.
        verify(grid.cellWidth * grid.columns <= grid.width)
        for (var i = 0; i < 3; ++i) {
            var picture = findChild(grid.itemAtIndex(i), "channelPicture")
            var at = picture.mapToItem(grid.contentItem, 0, 0)
            for (var v of [at.x, at.y, picture.width, picture.height])
                compare(v, Math.round(v), "picture " + i + " off the pixel grid")
            verify(picture.width > 0 && picture.height > 0)
            compare(picture.pictureSize.width, Math.round(picture.width * Screen.devicePixelRatio))
            compare(picture.pictureSize.height, Math.round(picture.height * Screen.devicePixelRatio))
        }
    }
}
}
