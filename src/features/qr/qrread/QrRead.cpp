// The QR reader. A library of its own, loaded on the first picture to read: the barcode
// library stays out of every start that never scans.
#include <QImage>
#include <QString>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

extern "C" Q_DECL_EXPORT bool tuneloftReadQr(const QImage &grey, QString *text)
{
    if (grey.format() != QImage::Format_Grayscale8 || !text)
        return false;
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return false;
    *text = QString::fromStdString(result.text());
    return true;
}
