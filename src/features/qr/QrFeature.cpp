/*
 * Adds the QR sharing and scanning screens to the screen table, through a function handed over in
 * the feature's record.
 */
#include "features/qr/QrFeature.h"

#include "shell/ScreenTable.h"

namespace tuneloft {

namespace {

void screens(ScreenTable &table)
{
    using namespace rows;
    using I = ScreenTable;
    // QT_TRANSLATE_NOOP only marks the captions for translation under the ScreenTable context; the
    // table receives the source text.
    table.addScreen(withRail(
        withMenu(screen(I::ShareQR, "ShareQRScreen", "features/qr/ShareQRScreen.qml"),
                 glyphEntry(110, QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Share QR"), "qr_code")),
        rail(RailEntry::Right, 4, "shareQr", "qr_code", QT_TRANSLATE_NOOP("tuneloft::ScreenTable", "Share QR"))));
    table.addScreen(
        backTo(inGroup(screen(I::QRscan, "QRscanScreen", "features/qr/QRscanScreen.qml", false), -1), I::Login));
}

} // namespace

Feature qrFeature()
{
    return {.name = "qr", .screens = screens};
}

} // namespace tuneloft
