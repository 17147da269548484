import QtQuick
// A version no Qt has: the import fails as it does where the web engine is not installed.
import QtWebEngine 99.0

Item {}
