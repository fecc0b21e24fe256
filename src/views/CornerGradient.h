#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A rectangle filled with a two-colour gradient from its top left corner to
// the bottom right of (gradientWidth, gradientHeight), drawn as one quad with
// a colour at each corner: the colour of such a gradient changes evenly
// across the plane, so the renderer's blend between the corners is the
// gradient itself. Opaque colours make an opaque quad, so that whatever lies
// under it is not drawn. Only for renderers with shaders (see `drawable`),
// opaque colours, and a gradient that reaches the far corner (no part of the
// rectangle past the end colour): DiagonalGradient draws the other cases.
class CornerGradient : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY colorsChanged)
    // Where the end colour lies; 0: the item's own width or height.
    Q_PROPERTY(qreal gradientWidth READ gradientWidth WRITE setGradientWidth NOTIFY gradientSizeChanged)
    Q_PROPERTY(qreal gradientHeight READ gradientHeight WRITE setGradientHeight NOTIFY gradientSizeChanged)
    // Whether the renderer of the item's window draws this item (the
    // software one does not). Before the item is in a window, as the last
    // window one was in drew.
    Q_PROPERTY(bool drawable READ isDrawable NOTIFY drawableChanged)

public:
    explicit CornerGradient(QQuickItem* parent = nullptr);

    QColor startColor() const { return m_start; }
    void setStartColor(const QColor& color);
    QColor endColor() const { return m_end; }
    void setEndColor(const QColor& color);
    qreal gradientWidth() const { return m_gradientWidth; }
    void setGradientWidth(qreal width);
    qreal gradientHeight() const { return m_gradientHeight; }
    void setGradientHeight(qreal height);
    bool isDrawable() const { return m_drawable; }

Q_SIGNALS:
    void colorsChanged();
    void gradientSizeChanged();
    void drawableChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QColor m_start;
    QColor m_end;
    qreal m_gradientWidth = 0;
    qreal m_gradientHeight = 0;
    bool m_drawable;
};
