#include "CornerGradient.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <atomic>

namespace {
// Whether the last window an item of this kind was put in draws with
// shaders: 1 yes, 0 no, -1 none seen yet. (A window that cannot draw with
// OpenGL falls back to the software renderer, which the graphics API asked
// for does not tell.)
std::atomic<int> lastWindowHasShaders{-1};
} // namespace

CornerGradient::CornerGradient(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    const int seen = lastWindowHasShaders.load();
    m_drawable = seen >= 0 ? seen == 1 : QSGRendererInterface::isApiRhiBased(QQuickWindow::graphicsApi());
}

void CornerGradient::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange || !value.window)
        return;
    const bool shaders = QSGRendererInterface::isApiRhiBased(value.window->rendererInterface()->graphicsApi());
    lastWindowHasShaders.store(shaders ? 1 : 0);
    if (shaders != m_drawable) {
        m_drawable = shaders;
        Q_EMIT drawableChanged();
    }
}

void CornerGradient::setStartColor(const QColor& color)
{
    if (color == m_start)
        return;
    m_start = color;
    update();
    Q_EMIT colorsChanged();
}

void CornerGradient::setEndColor(const QColor& color)
{
    if (color == m_end)
        return;
    m_end = color;
    update();
    Q_EMIT colorsChanged();
}

void CornerGradient::setGradientWidth(qreal width)
{
    if (width == m_gradientWidth)
        return;
    m_gradientWidth = width;
    update();
    Q_EMIT gradientSizeChanged();
}

void CornerGradient::setGradientHeight(qreal height)
{
    if (height == m_gradientHeight)
        return;
    m_gradientHeight = height;
    update();
    Q_EMIT gradientSizeChanged();
}

QSGNode* CornerGradient::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const qreal w = width();
    const qreal h = height();
    const qreal gw = m_gradientWidth > 0 ? m_gradientWidth : w;
    const qreal gh = m_gradientHeight > 0 ? m_gradientHeight : h;
    if (w <= 0 || h <= 0 || (m_start.alpha() == 0 && m_end.alpha() == 0) || gw * gw + gh * gh <= 0) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 4);
        geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    // Opaque colours draw an opaque quad (the renderer then leaves out what
    // it covers).
    node->material()->setFlag(QSGMaterial::Blending, m_start.alpha() < 255 || m_end.alpha() < 255);

    // The colour at (x, y): the start colour moved towards the end colour by
    // the point's share of the way along the gradient's diagonal.
    const qreal length = gw * gw + gh * gh;
    const auto colourAt = [&](qreal x, qreal y) {
        const float t = static_cast<float>(std::clamp((x * gw + y * gh) / length, 0.0, 1.0));
        const auto channel = [t](float from, float to) { return from + (to - from) * t; };
        const float a = channel(m_start.alphaF(), m_end.alphaF());
        // Premultiplied, as the material draws them.
        const auto byte = [a](float value) { return static_cast<uchar>(std::clamp(value * a * 255.0f + 0.5f, 0.0f, 255.0f)); };
        struct { uchar r, g, b, a; } c{byte(channel(m_start.redF(), m_end.redF())), byte(channel(m_start.greenF(), m_end.greenF())),
                                         byte(channel(m_start.blueF(), m_end.blueF())),
                                         static_cast<uchar>(std::clamp(a * 255.0f + 0.5f, 0.0f, 255.0f))};
        return c;
    };
    QSGGeometry::ColoredPoint2D* v = node->geometry()->vertexDataAsColoredPoint2D();
    const qreal corners[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    for (int i = 0; i < 4; ++i) {
        const auto c = colourAt(corners[i][0], corners[i][1]);
        v[i].set(static_cast<float>(corners[i][0]), static_cast<float>(corners[i][1]), c.r, c.g, c.b, c.a);
    }
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}
