import QtQuick
import QtQuick.Controls

// A Label that never interprets markup. Every text of this app that may hold outside data
// (the player's, the user's) goes through this or PlainText: a Label guesses rich text from
// a "<" and would then load pictures, follow links and lay out whatever it was sent.
Label {
    textFormat: Text.PlainText
}
