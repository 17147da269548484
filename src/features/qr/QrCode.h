#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QVector>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// The QR code of a text: error-correction level L, version chosen by the text's length,
// black modules on white with a quiet margin, no gaps between modules.
class QrCode : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int margin READ margin WRITE setMargin NOTIFY marginChanged)
    Q_PROPERTY(int modules READ modules NOTIFY textChanged)
public:
    explicit QrCode(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    int margin() const { return m_margin; }
    void setMargin(int margin);
    // Modules per side; 0 when the text could not be encoded.
    int modules() const { return m_size; }

    void paint(QPainter *painter) override;

    // The code drawn into a square picture of the given side.
    static QImage render(const QString &text, int side, int margin);

signals:
    void textChanged();
    void marginChanged();

private:
    struct Matrix
    {
        int size = 0;
        QVector<bool> dark;
    };
    static Matrix encode(const QString &text);
    static void draw(QPainter *painter, const Matrix &m, int side, int margin);

    QString m_text;
    int m_margin = 10;
    int m_size = 0;
    Matrix m_matrix;
};

} // namespace tuneloft
