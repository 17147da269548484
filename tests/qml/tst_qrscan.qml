import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The scan screen on a machine without a camera: a clear notice, harmless controls.
TestCase {
    id: tc
    name: "QrScan"
    when: windowShown
    visible: true
    width: 900
    height: 700

    Component { id: scanComponent; QRscanScreen { width: 900; height: 700 } }

    function test_controlsWithoutCamera() {
        var screen = createTemporaryObject(scanComponent, tc)
        verify(screen)
        waitForRendering(screen)
        if (screen.hasCamera)
            skip("this machine has a camera")
        verify(findChild(screen, "scanNotice").visible)
        compare(screen.facing, "loading")
        compare(screen.flashState, "off")
        for (var name of ["flashButton", "cameraButton", "pauseButton", "resumeButton"]) {
            var button = findChild(screen, name)
            verify(button, name)
            mouseClick(button)
        }
        compare(screen.flashState, "off")
        verify(findChild(screen, "openPictureButton").visible)
    }

    // A scanned server code fills the new-server form and opens it; anything else is refused.
    function test_scannedText() {
        var screen = createTemporaryObject(scanComponent, tc)
        TabletMainController.selectedMenuIndex = 103
        screen.useScanned("hello")
        compare(TabletMainController.selectedMenuIndex, 103)
        verify(screen.notice.length > 0)
        screen.useScanned("ws://127.0.0.1:8091")
        compare(TabletMainController.selectedMenuIndex, 101)
        compare(TabletMainController.newServerIP, "127.0.0.1")
        compare(TabletMainController.newServerPort, "8091")
    }
}
