import QtQuick
import Tuneloft

// First cut; filled in by the next commits.
Item {
    objectName: "snackBar"
}
