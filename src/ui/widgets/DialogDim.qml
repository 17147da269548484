import QtQuick
import Tuneloft.Core

// What every dialog lays over the page: one dark dim, so the page reads as set aside the same
// way whichever dialog is open (the style's own dim lightens a dark page).
Rectangle {
    objectName: "dialogDim"
    color: Theme.dialogScrimColor
}
