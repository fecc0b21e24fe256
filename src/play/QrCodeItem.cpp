/*
 * Turns a text into a small image with one pixel per module, then scales that up when painting.
 * Encoding happens only when the text changes; repaints reuse the stored matrix.
 */
#include "QrCodeItem.h"

#include <QPainter>
#include <QQuickWindow>

#include <cmath>

#include <qrencode.h>

namespace {
constexpr int quietZone = 4;
}

QrCodeItem::QrCodeItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
}

QImage QrCodeItem::encode(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library take the smallest symbol that fits. The result is ours to free,
    // and null means that encoding failed.
    QRcode* code = QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M);
    if (!code)
        return {};
    const int side = code->width + 2 * quietZone;
    QImage image(side, side, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    // Only the lowest bit of each byte tells dark from light.
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                image.setPixel(x + quietZone, y + quietZone, 1);
    QRcode_free(code);
    return image;
}

void QrCodeItem::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_matrix = encode(text);
    Q_EMIT textChanged();
    update();
}

void QrCodeItem::paint(QPainter* painter)
{
    if (m_matrix.isNull())
        return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const int devicePixels = int(std::floor(qMin(width(), height()) * ratio));
    // Rounded down to whole pixels: 29 modules in 100 device pixels get 3 each, 87 in all,
    // centred. Dividing by the ratio returns to item units.
    const int perModule = qMax(1, devicePixels / m_matrix.width());
    const qreal side = perModule * m_matrix.width() / ratio;
    const QRectF target((width() - side) / 2, (height() - side) / 2, side, side);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawImage(target, m_matrix);
}
