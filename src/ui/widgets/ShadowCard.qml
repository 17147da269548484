import QtQuick

// The raised card behind the desktop's main area. Loaded by address only where shadows are
// drawn, so that the software renderer's start never reads the shadow's files.
RaisedPane {
    padding: 0
    level: 4
}
