import QtQuick

// A Text that never interprets markup; see PlainLabel.
Text {
    textFormat: Text.PlainText
}
