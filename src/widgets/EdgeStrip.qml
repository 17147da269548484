import QtQuick
import Tuneloft

// The narrow strip at each side of the wide layouts: black at the bottom, theme colour at the top.
Rectangle {
    width: 10
    gradient: Gradient {
        GradientStop { position: 0; color: MyStorageController.settings.themeColor }
        GradientStop { position: 1; color: "black" }
    }
}
