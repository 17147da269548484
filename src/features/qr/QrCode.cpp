/*
 * Encodes a text into a grid of dark and light modules and paints that grid, either as a Quick
 * item or into a standalone picture. Setting the text encodes it once and keeps the grid, so a
 * repaint or a new margin only redraws. The static render path encodes for itself and shares the
 * drawing routine with the item.
 */
#include "features/qr/QrCode.h"

#include <QLoggingCategory>
#include <QPainter>

#include <qrencode.h>

namespace tuneloft {

Q_LOGGING_CATEGORY(lcQrCode, "tuneloft.qrcode")

QrCode::QrCode(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
}

void QrCode::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_matrix = encode(text);
    // Grid and size are stored before the signal, because modules notifies through textChanged
    // too.
    m_size = m_matrix.size;
    emit textChanged();
    update();
}

void QrCode::setMargin(int margin)
{
    if (margin == m_margin)
        return;
    m_margin = margin;
    emit marginChanged();
    update();
}

QrCode::Matrix QrCode::encode(const QString &text)
{
    Matrix m;
    if (text.isEmpty())
        return m;
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that fits; a null result leaves the
    // matrix at size 0, which draws as a plain white square.
    QRcode *code = QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (!code) {
        qCWarning(lcQrCode) << "text could not be encoded";
        return m;
    }
    m.size = code->width;
    m.dark.resize(m.size * m.size);
    // Only the lowest bit tells dark from light; the higher bits describe the module's role in the
    // symbol.
    for (int i = 0; i < m.size * m.size; ++i)
        m.dark[i] = code->data[i] & 1;
    QRcode_free(code);
    return m;
}

void QrCode::draw(QPainter *painter, const Matrix &m, int side, int margin)
{
    painter->fillRect(QRect(0, 0, side, side), Qt::white);
    if (m.size == 0)
        return;
    // Kept fractional, so module widths vary by a pixel: side 100, margin 10 and 21 modules give
    // about 3.81, with edges at 10, 14, 18 and 21.
    const double cell = double(side - 2 * margin) / m.size;
    // Edges from rounded cumulative positions, so neighbouring modules share an edge exactly.
    auto edge = [&](int i) { return margin + int(std::lround(i * cell)); };
    for (int y = 0; y < m.size; ++y) {
        for (int x = 0; x < m.size; ++x) {
            if (m.dark[y * m.size + x])
                painter->fillRect(QRect(QPoint(edge(x), edge(y)), QPoint(edge(x + 1) - 1, edge(y + 1) - 1)), Qt::black);
        }
    }
}

void QrCode::paint(QPainter *painter)
{
    const int side = int(std::min(width(), height()));
    draw(painter, m_matrix, side, m_margin);
}

QImage QrCode::render(const QString &text, int side, int margin)
{
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    draw(&painter, encode(text), side, margin);
    return image;
}

} // namespace tuneloft

#include "moc_QrCode.cpp"
