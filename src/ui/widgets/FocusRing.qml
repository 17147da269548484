import QtQuick
import Tuneloft.Core

// The ring around the current card or row of a view that has the keyboard focus. One per
// view, in its content, not one per card, so that it scrolls with the entry it marks.
FocusOutline {
    id: ring
    objectName: "focusRing"
    // The view's current item, and whether the view has the focus.
    property Item target
    property bool shown: false

    visible: ring.shown && ring.target !== null
    x: ring.target ? ring.target.x : 0
    y: ring.target ? ring.target.y : 0
    width: ring.target ? ring.target.width : 0
    height: ring.target ? ring.target.height : 0
    z: 3
}
