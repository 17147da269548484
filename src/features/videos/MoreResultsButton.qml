import QtQuick
import QtQuick.Controls
import Tuneloft.Videos

// "More..." under the results while the player has more; it waits for the answer before it
// can ask again.
Button {
    id: more
    flat: true
    activeFocusOnTab: true
    enabled: !YtController.moreLoading
    text: YtController.moreLoading ? qsTr("Loading…") : qsTr("More...")
    font.pixelSize: 13
    font.capitalization: Font.MixedCase
    Accessible.name: text
}
