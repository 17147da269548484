import QtQuick
import QtTest
import Tuneloft
import TestSupport

// The equalizer screen against a loopback peer: drags, keys and presets on the real sliders
// and the exact frames that reach the wire.
Item {
    id: root
    width: 1400
    height: 900

TestCase {
    id: tc
    name: "Equalizer"
    when: windowShown

    Component {
        id: screenComponent
        EqualizerScreen {}
    }

    function cmd(c) { return "{'send':{'cmd':'" + c + "'}}" }

    function bands(values) { return "[" + values.map(function(v) { return v.toFixed(1) }).join(",") + "]" }
    function filled(count, value) { var a = []; for (var i = 0; i < count; ++i) a.push(value); return a }

    // Frames are ordered on the one socket: once a later marker frame has arrived, any
    // frame an earlier gesture sent would be in the list before it.
    function framesUpToMarker() {
        TestPeer.sendFromRemote(cmd("marker"))
        tryVerify(function() { return TestPeer.frames.indexOf(cmd("marker")) >= 0 }, 3000)
        var frames = TestPeer.frames
        return frames.slice(0, frames.indexOf(cmd("marker")))
    }

    function report(values, tempo, key) {
        TestPeer.push('{"geteq":[' + bands(values) + ',' + tempo.toFixed(1) + ',' + key.toFixed(1) + ']}')
        tryVerify(function() {
            return EqualizerController.bands.count === values.length && EqualizerController.tempo === tempo
                && EqualizerController.key === key
        }, 3000)
    }

    function make(width) {
        var item = createTemporaryObject(screenComponent, root,
                                         { width: width, height: 800, layoutWidth: width })
        verify(item)
        verify(TestFrames.waitForNext(item), "no frame drawn")
        return item
    }

    function control(item, name) {
        var c = findChild(item, name)
        verify(c, "no control " + name)
        verify(c.visible, name + " is hidden")
        return c
    }

    // The point of a slider's track for a value, in the slider's coordinates.
    function pointFor(slider, value) {
        var pos = (value - slider.from) / (slider.to - slider.from)
        var h = slider.handle
        if (slider.orientation === Qt.Vertical)
            return Qt.point(slider.width / 2,
                            slider.topPadding + h.height / 2 + (1 - pos) * (slider.availableHeight - h.height))
        return Qt.point(slider.leftPadding + h.width / 2 + pos * (slider.availableWidth - h.width),
                        slider.height / 2)
    }

    // Presses on the thumb, moves through every value to `to`, and lets go.
    function drag(slider, to) {
        var from = slider.value
        var p = pointFor(slider, from)
        mousePress(slider, p.x, p.y)
        var step = to > from ? 1 : -1
        for (var v = Math.round(from) + step; step > 0 ? v <= to : v >= to; v += step) {
            p = pointFor(slider, v)
            mouseMove(slider, p.x, p.y)
            // The thumb's value label shows while it is held.
            verify(findChild(slider, "valueLabel").visible)
        }
        mouseRelease(slider, p.x, p.y)
    }

    function initTestCase() {
        TestPeer.connectApp()
        tryCompare(WebsocketController, "connected", true, 5000)
        tryVerify(function() { return TestPeer.frameCount >= 14 }, 3000)
    }

    function init() {
        report(filled(18, 10), 12, 12)
        TestPeer.clearFrames()
    }

    function test_drag_data() {
        var all10 = filled(18, 10)
        var band = all10.slice(); band[3] = 14
        return [
            { tag: "band 10 to 14", slider: "eqBand_3", to: 14, readout: "eqBand_3", text: null,
              frame: '{"seteq":[' + bands(band) + ',12.0,12.0]}', band: 3, bandText: "14 dB" },
            { tag: "key to +3", slider: "eqKeySlider", to: 3, readout: "eqKeySliderReadout", text: "+3",
              frame: '{"seteq":[' + bands(all10) + ',12.0,15.0]}' },
            { tag: "tempo far left", slider: "eqTempoSlider", to: -12, readout: "eqTempoSliderReadout", text: "-12",
              frame: '{"seteq":[' + bands(all10) + ',0.0,12.0]}' }
        ]
    }
    // One drag across several steps sends one message, on release, carrying every value.
    function test_drag(data) {
        var item = make(1400)
        var slider = control(item, data.slider)
        drag(slider, data.to)
        compare(slider.value, data.to)
        compare(framesUpToMarker(), [data.frame])
        if (data.text !== null)
            compare(control(item, data.readout).text, data.text)
        else
            compare(control(item, "eqBandReadout_" + data.band).text, data.bandText)
    }

    // A key step is a move and a release at once: one message per step.
    function test_keyboard_steps() {
        var item = make(1400)
        var slider = control(item, "eqKeySlider")
        slider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        var all10 = bands(filled(18, 10))
        compare(framesUpToMarker(), ['{"seteq":[' + all10 + ',12.0,13.0]}', '{"seteq":[' + all10 + ',12.0,14.0]}'])
        compare(control(item, "eqKeySliderReadout").text, "+2")
    }

    // The presets change nothing here until the player reports its new values.
    function test_presets_data() {
        return [ { tag: "karaoke", control: "eqKaraoke", frame: '{"seteq":"seteqkaraoke"}' },
                 { tag: "reset", control: "eqReset", frame: '{"seteq":"seteqreset"}' } ]
    }
    function test_presets(data) {
        report(filled(18, 7), 15, 9)
        TestPeer.clearFrames()
        var item = make(400)
        mouseClick(control(item, data.control))
        compare(framesUpToMarker(), [data.frame])
        compare(control(item, "eqBand_0").value, 7)
        compare(control(item, "eqTempoSlider").value, 3)
        compare(control(item, "eqKeySliderReadout").text, "-3")

        report(filled(18, 2), 12, 12)
        compare(control(item, "eqBand_0").value, 2)
        compare(control(item, "eqBandReadout_0").text, "2 dB")
        compare(control(item, "eqKeySliderReadout").text, "0")
    }

    // A report of another size shows what it has: the cards follow it, and bands past the
    // known captions are numbered.
    function test_other_band_counts_data() {
        return [ { tag: "fewer", count: 17, last: "16 kHz" }, { tag: "more", count: 19, last: "Band 19" } ]
    }
    function test_other_band_counts(data) {
        report(filled(data.count, 5), 12, 12)
        var item = make(1400)
        var list = control(item, "eqBands")
        compare(list.count, data.count)
        list.positionViewAtEnd()
        verify(TestFrames.waitForNext(list), "no frame drawn")
        compare(control(item, "eqBandLabel_" + (data.count - 1)).text, data.last)
        compare(findChild(item, "eqBandLabel_" + data.count), null)
    }

    // The back arrow shows on a phone only and leads to the remote control.
    function test_back() {
        ShellController.show(ScreenTable.Equalizer)
        verify(!findChild(make(1400), "backButton").visible)
        mouseClick(control(make(400), "backButton"))
        compare(ShellController.selectedMenuIndex, ScreenTable.RemoteControl)
        compare(framesUpToMarker(), [])
    }
}
}
