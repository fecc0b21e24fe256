#pragma once

#include "Symbols.h"
#include "Theme.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

// Looks at a drawn screen as a reader does: what every text says, in which
// colour, over which pixels, and where every control lies.
namespace ScreenProbe {

inline double contrast(const QColor& a, const QColor& b)
{
    return Theme::contrastRatio(a, b);
}

// `top` at `alpha` over the opaque `under`.
inline QColor over(const QColor& top, double alpha, const QColor& under)
{
    return QColor::fromRgbF(float(top.redF() * alpha + under.redF() * (1 - alpha)),
                            float(top.greenF() * alpha + under.greenF() * (1 - alpha)),
                            float(top.blueF() * alpha + under.blueF() * (1 - alpha)));
}

inline bool isText(const QQuickItem* item) { return item->inherits("QQuickText"); }

inline bool isSymbol(const QQuickItem* item)
{
    return isText(item) && item->property("font").value<QFont>().family() == Symbols::fontFamily();
}

// A control is anything a player presses: Qt's buttons.
inline bool isControl(const QQuickItem* item) { return item->inherits("QQuickAbstractButton"); }

// The names of the item and its named ancestors up to `root`: "option_2/optionTitle".
inline QString pathOf(const QQuickItem* item, const QQuickItem* root)
{
    QStringList names;
    for (const QQuickItem* i = item; i && i != root; i = i->parentItem())
        if (!i->objectName().isEmpty())
            names.prepend(i->objectName());
    if (names.isEmpty() || item->objectName().isEmpty())
        names.append(QStringLiteral("\"%1\"").arg(item->property("text").toString().left(24)));
    return names.join(u'/');
}

inline double effectiveOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (const QQuickItem* i = item; i; i = i->parentItem())
        opacity *= i->opacity();
    return opacity;
}

// The area of the item's scene rectangle that its text's glyphs take.
inline QRectF glyphRect(const QQuickItem* text)
{
    const qreal left = text->property("leftPadding").toReal();
    const qreal right = text->property("rightPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal bottom = text->property("bottomPadding").toReal();
    const qreal cw = text->property("contentWidth").toReal();
    const qreal ch = text->property("contentHeight").toReal();
    const int h = text->property("effectiveHorizontalAlignment").toInt();
    const int v = text->property("verticalAlignment").toInt();
    const qreal availableWidth = text->width() - left - right;
    const qreal availableHeight = text->height() - top - bottom;
    const qreal x = left + (h & Qt::AlignHCenter ? (availableWidth - cw) / 2 : h & Qt::AlignRight ? availableWidth - cw : 0);
    const qreal y = top + (v & Qt::AlignVCenter ? (availableHeight - ch) / 2 : v & Qt::AlignBottom ? availableHeight - ch : 0);
    return text->mapRectToScene(QRectF(x, y, std::min(cw, availableWidth), std::min(ch, availableHeight)));
}

inline void collect(QQuickItem* item, const std::function<bool(QQuickItem*)>& take, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (take(child))
            found.append(child);
        collect(child, take, found);
    }
}

inline QList<QQuickItem*> visibleItems(QQuickItem* root, const std::function<bool(QQuickItem*)>& take)
{
    QList<QQuickItem*> found;
    collect(root, take, found);
    return found;
}

// The bars drawn over a scrolling view (the play screen's close bar, shown
// once its content has scrolled): each hides whatever part of that view's
// content lies behind it. A bar says so with `coversContent: true`.
struct Cover
{
    const QQuickItem* view; // the scrolling view it is drawn over
    QRectF rect;
};

inline QList<Cover> coversOf(const QQuickItem* item)
{
    QList<Cover> covers;
    for (const QQuickItem* a = item; a; a = a->parentItem()) {
        const QQuickItem* parent = a->parentItem();
        if (!parent || !a->inherits("QQuickFlickable"))
            continue;
        const QList<QQuickItem*> siblings = parent->childItems();
        for (qsizetype i = siblings.indexOf(const_cast<QQuickItem*>(a)) + 1; i < siblings.size(); ++i) {
            const QQuickItem* bar = siblings.at(i);
            if (bar->isVisible() && bar->opacity() > 0.95 && bar->property("coversContent").toBool())
                covers.append({a, bar->mapRectToScene(bar->boundingRect())});
        }
    }
    return covers;
}

// What a player sees of `rect`, drawn by `item`, with the bars over its
// scrolling view taken off (a bar spans the view's width at its top or
// bottom): empty when it lies wholly behind one.
inline QRectF uncovered(const QQuickItem* item, QRectF rect)
{
    for (const Cover& cover : coversOf(item)) {
        if (!cover.rect.intersects(rect))
            continue;
        if (cover.rect.contains(rect))
            return {};
        if (cover.rect.top() <= rect.top())
            rect.setTop(cover.rect.bottom());
        else
            rect.setBottom(cover.rect.top());
    }
    return rect.isValid() ? rect : QRectF();
}

// Waits until two drawings in a row are the same: every fade, slide and
// colour change has ended.
inline bool waitUntilStill(QQuickWindow* window, int timeout = 5000)
{
    QImage last;
    int same = 0;
    return QTest::qWaitFor([&] {
        const QImage now = window->grabWindow();
        same = now == last ? same + 1 : 0;
        last = now;
        return same >= 2;
    }, timeout);
}

// One text as it reads on the screen.
struct TextReading
{
    QString path;
    QString text;
    double ratio = 0;    // the worst over the pixels behind it
    double required = 0; // 4.5, or 3 for large text and symbols
    QColor colour;
    QColor worstBackground;
};

inline bool isLargeText(const QQuickItem* text)
{
    const QFont font = text->property("font").value<QFont>();
    qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    if (text->property("fontSizeMode").toInt() != 0) // may shrink to its minimum
        size = std::min(size, qreal(text->property("minimumPixelSize").toInt()));
    return size >= 24 || (font.weight() >= QFont::Bold && size >= 18.66);
}

// Reads every visible, active text under `root`: its colour composited over
// what is drawn behind it, pixel by pixel (every text of the window is
// faded out for that). A text of a disabled control is left out, as the
// rules for contrast leave inactive controls out. Symbols count as
// graphics, which need 3:1.
inline QList<TextReading> readTexts(QQuickWindow* window, QQuickItem* root)
{
    struct Pending
    {
        QQuickItem* item;
        TextReading reading;
        QRect area;
        double alpha;
    };
    QList<Pending> pending;
    const QRect screen(QPoint(0, 0), window->size());
    for (QQuickItem* item : visibleItems(root, isText)) {
        const QString text = item->property("text").toString();
        const double opacity = effectiveOpacity(item);
        if (text.trimmed().isEmpty() || opacity < 0.05 || !item->isEnabled())
            continue;
        // Only what the player sees: a clipping ancestor (a scrolled list, a
        // sheet) hides the rest, which is read once it is scrolled into view.
        QRect area = uncovered(item, glyphRect(item)).toAlignedRect() & screen;
        for (const QQuickItem* holder = item->parentItem(); holder; holder = holder->parentItem())
            if (holder->clip())
                area &= holder->mapRectToScene(QRectF(0, 0, holder->width(), holder->height())).toAlignedRect();
        if (area.width() < 2 || area.height() < 2)
            continue;
        TextReading reading;
        reading.path = pathOf(item, root);
        reading.text = text;
        reading.colour = item->property("color").value<QColor>();
        reading.required = isSymbol(item) || isLargeText(item) ? 3.0 : 4.5;
        pending.append({item, reading, area, reading.colour.alphaF() * opacity});
    }

    const QImage shown = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    QList<QQuickItem*> allTexts = visibleItems(window->contentItem(), isText);
    for (QQuickItem* text : allTexts)
        text->setOpacity(0);
    const bool faded = QTest::qWaitFor([&] {
        return std::all_of(allTexts.begin(), allTexts.end(), [](QQuickItem* t) { return t->opacity() == 0; });
    }, 3000);
    if (!faded || !waitUntilStill(window))
        qWarning("the screen did not settle with its texts faded out");
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);

    QList<TextReading> readings;
    for (Pending& p : pending) {
        // Behind the glyphs: the pixels the text changes. A text drawn in
        // its background's own colour changes none, and is read against
        // its whole area.
        QList<std::pair<double, QColor>> ratios;
        for (const bool glyphsOnly : {true, false}) {
            for (int y = p.area.top(); y <= p.area.bottom(); ++y)
                for (int x = p.area.left(); x <= p.area.right(); ++x) {
                    const QRgb before = image.pixel(x, y);
                    const QRgb after = shown.pixel(x, y);
                    const int change = std::abs(qRed(before) - qRed(after)) + std::abs(qGreen(before) - qGreen(after))
                                       + std::abs(qBlue(before) - qBlue(after));
                    if (glyphsOnly && change < 24)
                        continue;
                    const QColor under = image.pixelColor(x, y);
                    ratios.append({contrast(over(p.reading.colour, p.alpha, under), under), under});
                }
            if (!ratios.isEmpty())
                break;
        }
        std::sort(ratios.begin(), ratios.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // The worst pixel but for a sliver of edge pixels.
        const auto& worst = ratios.at(qsizetype(ratios.size() * 0.02));
        p.reading.ratio = worst.first;
        p.reading.worstBackground = worst.second;
        readings.append(p.reading);
    }
    return readings;
}

// Where an item must stay whole: inside its nearest ancestor that clips or
// is a control (a button's texts stay on the button), and inside the
// scrolled content it belongs to, or the window where nothing scrolls.
struct Frame
{
    const QQuickItem* holder = nullptr; // the clipping ancestor or control, if any
    QRectF holderRect;
    QRectF extent; // the scrolled content, or the window
};

inline Frame frameOf(const QQuickItem* item)
{
    Frame frame;
    const QQuickWindow* window = item->window();
    frame.extent = QRectF(QPointF(0, 0), window ? QSizeF(window->size()) : QSizeF());
    for (const QQuickItem* a = item->parentItem(); a; a = a->parentItem()) {
        const QQuickItem* flickable = a->parentItem();
        if (flickable && flickable->inherits("QQuickFlickable")
            && flickable->property("contentItem").value<QQuickItem*>() == a) {
            // The viewport scrolls: the content is the limit.
            // An unset content size is the view's own.
            const qreal cw = flickable->property("contentWidth").toReal();
            const qreal ch = flickable->property("contentHeight").toReal();
            const QSizeF content(cw > 0 ? cw : flickable->width(), ch > 0 ? ch : flickable->height());
            frame.extent = a->mapRectToScene(QRectF(QPointF(0, 0), content));
            break;
        }
        if (!frame.holder && (a->clip() || isControl(a))) {
            frame.holder = a;
            frame.holderRect = a->mapRectToScene(a->boundingRect());
        }
    }
    return frame;
}

inline bool contains(const QRectF& outer, const QRectF& inner, qreal slack = 1.0)
{
    return inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack
           && inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

// Every visible text and control under `root` that a player cannot see
// whole: a text cut short with "…" where it is not meant to be, a text
// whose lines need more room than its box, or anything lying partly
// outside its button, its clipping box, its scrolled content or the window.
inline QStringList clippedItems(QQuickItem* root)
{
    QStringList found;
    const auto shown = [](QQuickItem* item) {
        return (isText(item) || isControl(item)) && effectiveOpacity(item) >= 0.05
               && item->width() > 0 && item->height() > 0;
    };
    for (QQuickItem* item : visibleItems(root, shown)) {
        const QString path = pathOf(item, root);
        QRectF rect = item->mapRectToScene(item->boundingRect());
        if (isText(item)) {
            if (item->property("text").toString().trimmed().isEmpty())
                continue;
            // Only a text drawn to elide may end in "…".
            if (item->property("truncated").toBool() && item->property("elide").toInt() == Qt::ElideNone)
                found.append(path + QStringLiteral(" is cut short"));
            // A symbol's line is taller than its drawn glyph: its box is what counts.
            const qreal cw = item->property("contentWidth").toReal();
            const qreal ch = item->property("contentHeight").toReal();
            if (!isSymbol(item) && (cw > item->width() + 1 || ch > item->height() + 1))
                found.append(QStringLiteral("%1 needs %2 x %3 in %4 x %5").arg(path).arg(cw).arg(ch).arg(item->width()).arg(item->height()));
            rect = glyphRect(item);
        }
        const Frame frame = frameOf(item);
        if (frame.holder && !contains(frame.holderRect, rect))
            found.append(QStringLiteral("%1 runs out of %2").arg(path, pathOf(frame.holder, root)));
        if (!contains(frame.extent, rect))
            found.append(QStringLiteral("%1 runs out of the window or its scrolled content").arg(path));
    }
    return found;
}

// Every pair of visible texts under `root` whose glyphs lie over each other.
inline QStringList overlappingTexts(QQuickItem* root)
{
    const QList<QQuickItem*> texts = visibleItems(root, [](QQuickItem* item) {
        return isText(item) && effectiveOpacity(item) >= 0.05 && !item->property("text").toString().trimmed().isEmpty();
    });
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QRectF overlap = uncovered(texts.at(i), glyphRect(texts.at(i))) & uncovered(texts.at(j), glyphRect(texts.at(j)));
            if (overlap.width() > 1 && overlap.height() > 1)
                found.append(QStringLiteral("%1 and %2 overlap by %3 x %4")
                                 .arg(pathOf(texts.at(i), root), pathOf(texts.at(j), root))
                                 .arg(overlap.width())
                                 .arg(overlap.height()));
        }
    return found;
}

// Every pair of visible controls under `root` that lie over each other.
inline QStringList overlappingControls(QQuickItem* root)
{
    const QList<QQuickItem*> controls = visibleItems(root, [](QQuickItem* item) {
        return isControl(item) && effectiveOpacity(item) >= 0.05 && item->width() > 0 && item->height() > 0;
    });
    QStringList found;
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QQuickItem* a = controls.at(i);
            QQuickItem* b = controls.at(j);
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            const QRectF overlap = uncovered(a, a->mapRectToScene(a->boundingRect()))
                                   & uncovered(b, b->mapRectToScene(b->boundingRect()));
            if (overlap.width() > 1 && overlap.height() > 1)
                found.append(QStringLiteral("%1 and %2 overlap by %3 x %4")
                                 .arg(pathOf(a, root), pathOf(b, root)).arg(overlap.width()).arg(overlap.height()));
        }
    return found;
}

} // namespace ScreenProbe
