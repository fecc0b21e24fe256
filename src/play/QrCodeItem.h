#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A QR code of `text`, drawn crisp: whole device pixels per module, dark on
// white with the quiet zone around it, as large as the item allows.
class QrCodeItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // The modules on one side, quiet zone included; 0 when nothing is encoded.
    Q_PROPERTY(int modules READ modules NOTIFY textChanged)

public:
    explicit QrCodeItem(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    int modules() const { return m_matrix.isNull() ? 0 : m_matrix.width(); }
    // One pixel per module, quiet zone included.
    const QImage& matrix() const { return m_matrix; }
    static QImage encode(const QString& text);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
    QImage m_matrix;
};
