/*
 * Paints the rose in item coordinates, from the ring inwards. The geometry is a chain: rect()
 * gives the square, margin() a share of it, paintRect() the ring and vesselBox() the hull, so a
 * change to one moves all that follow. Changes to the look, the size or the north angle end in
 * updateData, which rebuilds the tinted north marker and asks for a repaint; paint() then uses the
 * marker as it finds it.
 */
#include "ownship/wind/WindPaintedItem.h"

#include "platform/support/Notify.h"

#include <QPainter>
#include <QPainterPath>
#include <QtQml>

#include <algorithm>

namespace qorvanta::ecs::gui {

namespace {

// With an item 200 wide the margin is 40, the ring is 120 across and the north marker is 24, which
// leaves room for the marker outside the ring at any angle.
constexpr double kMarginShare = 0.2;
constexpr double kNorthMarkerShareOfMargin = 0.6;
constexpr double kMiddleLineWidth = 0.8;

} // namespace

WindPaintedItem::WindPaintedItem(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_northPicture(QStringLiteral(":/common/icons/Weather/nord.png"))
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);

    using Self = WindPaintedItem;
    // The signals for the wind's angle, speed and availability are left out, since paint() uses
    // none of them. A new property that affects the painting has to be added here, or its changes
    // will not show.
    for (const auto changed : {&Self::nordAngleChanged, &Self::circleBorderColorChanged, &Self::circleInnerColorChanged,
                               &Self::circleWholeWidthChanged, &Self::circleBorderWidthChanged,
                               &Self::vesselSizeChanged, &Self::vesselWidthChanged, &Self::vesselBorderColorChanged,
                               &Self::vesselBackgroundColorChanged, &Self::windSectorColorChanged,
                               &Self::vesselBorderWidthChanged, &Self::sectorArcChanged, &Self::viewSettingsChanged})
        connect(this, changed, this, &Self::updateData);
}

void WindPaintedItem::registerQml()
{
    qmlRegisterType<WindPaintedItem>("WindPaintedItem", 1, 0, "WindPaintedItem");
}

void WindPaintedItem::setWindAngle(double angle)
{
    support::setAndNotify(this, m_windAngle, angle, &WindPaintedItem::windAngleChanged);
}

void WindPaintedItem::setNordAngle(double angle)
{
    support::setAndNotify(this, m_nordAngle, angle, &WindPaintedItem::nordAngleChanged);
}

void WindPaintedItem::setWindSpeed(double speedKn)
{
    support::setAndNotify(this, m_windSpeed, speedKn, &WindPaintedItem::windSpeedChanged);
}

QRectF WindPaintedItem::rect() const
{
    const double side = std::min(width(), height());
    return {0, 0, side, side};
}

QRectF WindPaintedItem::paintRect() const
{
    return rect().adjusted(margin(), margin(), -margin(), -margin());
}

double WindPaintedItem::margin() const
{
    return kMarginShare * rect().width();
}

// The base class has to handle the new size as well. The signal makes QML read both rectangles
// again and, through updateData, rescales the marker, whose size hangs on the margin.
void WindPaintedItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    emit viewSettingsChanged();
}

void WindPaintedItem::updateData()
{
    const int side = int(kNorthMarkerShareOfMargin * margin());
    // Emptied first, so that an item too small for a marker does not keep one of the former size.
    m_northMarker = {};
    if (side > 0 && !m_northPicture.isNull()) {
        // The marker takes the ring's colour, so that it dims with the palette.
        m_northMarker = m_northPicture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // SourceIn keeps the picture's alpha and replaces its colour. The painter ends with this
        // block, before the marker is used for painting.
        QPainter tint(&m_northMarker);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(m_northMarker.rect(), m_circleInnerColor);
    }
    update();
}

void WindPaintedItem::paint(QPainter *painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The ring must come before the vessel: its circles are drawn without a brush, and the one
    // that drawVessel sets would fill them. North comes last, so that its cross lies over the
    // hull.
    drawRing(*painter);
    drawVessel(*painter);
    if (m_nordAngle != kNoAngle)
        drawNorth(*painter);
}

void WindPaintedItem::drawRing(QPainter &painter) const
{
    // A pen straddles its path, so a circle inset by half the pen's width keeps its stroke inside
    // the rectangle.
    const auto drawCircle = [&](const QColor &color, double penWidth, double inset) {
        painter.setPen(QPen(color, penWidth));
        painter.drawEllipse(paintRect().adjusted(inset + 0.5, inset + 0.5, -inset, -inset));
    };
    const double halfBorder = m_circleBorderWidth / 2;
    // With the default widths the band covers 0 to 8 from the edge, the outer border 0 to 1.5 and
    // the inner border 8 to 9.5. The band goes first, or it would hide the lines on it.
    drawCircle(m_circleInnerColor, m_circleWholeWidth, m_circleWholeWidth / 2);
    drawCircle(m_circleBorderColor, m_circleBorderWidth, halfBorder);
    drawCircle(m_circleBorderColor, m_circleBorderWidth, m_circleWholeWidth + halfBorder);
    drawCircle(m_circleBorderColor, kMiddleLineWidth, m_circleWholeWidth / 2 + halfBorder);
}

/// The box runs from the stern, at its top(), to the bow, at its bottom(): it is upside down for a bow-up vessel.
QRectF WindPaintedItem::vesselBox() const
{
    // The inset is taken from each side and is meant to pass the middle. For a ring 120 across it
    // is 112 * 0.8 = 89.6, so the square comes out about -59.7 wide and high.
    const double inset = (paintRect().width() - m_circleWholeWidth) * m_vesselSize;
    const QRectF square = paintRect().adjusted(inset + 0.5, inset + 0.5, -inset, -inset);
    // The width is negative too, so this moves the sides back across each other: -59.7 gives -39.4
    // a side and a hull about 19 wide, with left() to the left again while the height stays
    // negative.
    const double narrowing = square.width() * (1 - m_vesselWidth);
    return square.adjusted(narrowing, 0, -narrowing, 0);
}

void WindPaintedItem::drawVessel(QPainter &painter) const
{
    const QRectF box = vesselBox();
    const QPointF bow(box.center().x(), box.bottom());
    // The height is negative, so subtracting a share of it goes down the screen, from the bow
    // towards the stern. With a height of -59.7 the shoulders lie 23.9 below the bow.
    const double shoulderY = bow.y() - box.height() / 2.5;
    const double flareY = bow.y() - box.height() / 2.7;
    const double stemY = bow.y() + 5;

    QPainterPath hull({box.left(), shoulderY});
    hull.lineTo(box.topLeft());
    hull.lineTo(box.topRight());
    hull.lineTo(box.right(), shoulderY);
    hull.cubicTo({box.right(), flareY}, {box.right(), stemY}, bow);
    hull.cubicTo({box.left(), stemY}, {box.left(), flareY}, {box.left(), shoulderY});
    // The beam line and the line from the bow to the centre are open subpaths without area, so
    // they take the pen but add nothing to the fill.
    hull.moveTo(box.left(), box.center().y());
    hull.lineTo(box.right(), box.center().y());
    hull.moveTo(bow);
    hull.lineTo(box.center());

    painter.setPen(QPen(m_vesselBorderColor, m_vesselBorderWidth));
    painter.setBrush(m_vesselBackgroundColor);
    painter.drawPath(hull);
}

void WindPaintedItem::drawNorth(QPainter &painter) const
{
    const QPointF centre = vesselBox().center();
    // Reaches from the vessel's centre to the top of the ring, so the arms of the cross end there
    // and the marker starts just outside it.
    const double radius = centre.y() - paintRect().top();

    painter.save();
    painter.translate(centre);
    // QPainter turns clockwise as y points down, which agrees with compass angles: at 270 the
    // north arm points left. Up is negative y, hence -radius for the north end.
    painter.rotate(m_nordAngle);
    painter.setPen(QPen(m_circleBorderColor, m_circleBorderWidth));
    painter.drawLine(QLineF(0, -radius, 0, radius));
    painter.drawLine(QLineF(-radius, 0, radius, 0));
    painter.drawImage(QPointF(-m_northMarker.width() / 2.0, -radius - m_northMarker.height()), m_northMarker);
    painter.restore();
}

} // namespace qorvanta::ecs::gui
