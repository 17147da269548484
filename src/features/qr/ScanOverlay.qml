import QtQuick
import Tuneloft.Core

// Darkens the camera picture around a square cut-out and draws its rounded corner marks.
Item {
    id: overlay
    property real cutOut: 300
    property color markColor: Theme.textColor
    readonly property rect window: Qt.rect((width - cutOut) / 2, (height - cutOut) / 2, cutOut, cutOut)

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            const r = 10, len = 30
            const w = overlay.window
            ctx.reset()
            ctx.fillStyle = Theme.scrimColor
            ctx.fillRect(0, 0, width, height)
            ctx.clearRect(w.x, w.y, w.width, w.height)
            ctx.strokeStyle = overlay.markColor
            ctx.lineWidth = 6
            const corners = [[w.x, w.y, 1, 1], [w.x + w.width, w.y, -1, 1],
                             [w.x, w.y + w.height, 1, -1], [w.x + w.width, w.y + w.height, -1, -1]]
            for (const c of corners) {
                const x = c[0], y = c[1], dx = c[2], dy = c[3]
                ctx.beginPath()
                ctx.moveTo(x, y + dy * len)
                ctx.lineTo(x, y + dy * r)
                ctx.quadraticCurveTo(x, y, x + dx * r, y)
                ctx.lineTo(x + dx * len, y)
                ctx.stroke()
            }
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        Connections {
            target: overlay
            function onCutOutChanged() { canvas.requestPaint() }
        }
    }
}
