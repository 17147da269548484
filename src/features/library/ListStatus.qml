import QtQuick
import Tuneloft.Core

// What a list shows instead of its rows: "Loading…" while a query waits for its answer, the
// empty text once the answer held nothing. Over rows still shown, loading is a small note at
// the top. It takes no input.
Item {
    id: status
    property var model
    property string emptyText

    readonly property bool loading: !!status.model && status.model.loading
    readonly property bool empty: !!status.model && status.model.count === 0

    // The text's one-line width, measured apart from the label: a wrapping label's own
    // implicit width follows the width it is given, which would bind in a loop.
    TextMetrics {
        id: oneLine
        font: statusText.font
        text: statusText.text
    }

    Column {
        objectName: "listStatus"
        anchors.centerIn: parent
        width: Math.min(Math.max(Math.ceil(oneLine.advanceWidth) + 2, Theme.largeIconSize),
                        status.width - 2 * Theme.spacingLarge)
        visible: status.empty
        spacing: Theme.spacing
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: status.loading ? "hourglass_empty" : "info"
            size: Theme.largeIconSize
            color: Theme.primary
        }
        PlainLabel {
            id: statusText
            objectName: "listStatusText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: status.loading ? qsTr("Loading…") : status.emptyText
            wrapMode: Text.Wrap
            color: Theme.textColor
            font.pixelSize: Theme.titleFontSize
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Rectangle {
        objectName: "listLoadingNote"
        visible: status.loading && !status.empty
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spacing
        width: note.implicitWidth + 2 * Theme.spacingMedium
        height: note.implicitHeight + Theme.spacing
        radius: height / 2
        color: Theme.snackBarColor
        PlainLabel {
            id: note
            anchors.centerIn: parent
            text: qsTr("Loading…")
            color: Theme.textColor
        }
    }
}
