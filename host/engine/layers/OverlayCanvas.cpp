/*
 * Converts geographic positions to pixels of one viewport and draws lines, areas, rings and texts
 * there in the colours of the given settings. Callers convert with toScreen(), choose the pen,
 * then the brush if they want a fill, and draw. Pen and brush live in the shared painter and last
 * until changed, so the text methods put back what they alter. Outlines go through drawLine(),
 * which cuts them to the view.
 */
#include "host/engine/layers/OverlayCanvas.h"

#include "host/engine/geo/Geodesy.h"

#include <cmath>

namespace host {

namespace {

constexpr double kTextHeightMm = 3.3;
constexpr double kClipMarginPx = 16;

/// Cuts a segment down to its part inside a box. False when it has none.
bool clip(QLineF &segment, const QRectF &box)
{
    const std::pair<double, double> edges[] = {{-segment.dx(), segment.x1() - box.left()},
                                               {segment.dx(), box.right() - segment.x1()},
                                               {-segment.dy(), segment.y1() - box.top()},
                                               {segment.dy(), box.bottom() - segment.y1()}};
    double enters = 0, leaves = 1;
    // Tracks the fractions of the segment at which it enters and leaves the box. From (-10, 5) to
    // (30, 5) in a box 0 to 20 wide, the left edge gives -10 / -40 = 0.25 and the right one 30 /
    // 40 = 0.75, so x from 0 to 20 remains. A segment parallel to an edge and beyond it has no
    // part inside.
    for (const auto &[outward, room] : edges) {
        if (outward > 0)
            leaves = std::min(leaves, room / outward);
        else if (outward < 0)
            enters = std::max(enters, room / outward);
        else if (room < 0)
            return false;
    }
    if (!(enters <= leaves))
        return false;
    segment = QLineF(segment.pointAt(enters), segment.pointAt(leaves));
    return true;
}

} // namespace

OverlayCanvas::OverlayCanvas(QPainter &painter, const Viewport &viewport, const PortrayalSettings &settings)
    : painter(painter), viewport(viewport), settings(settings)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(qRound(mm(kTextHeightMm)));
    font.setWeight(QFont::Medium);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
}

double OverlayCanvas::pixelsPerMetreAt(const QGeoCoordinate &position) const
{
    // Mercator enlarges distances with latitude: at a stretch of 2 and 10 projected metres per
    // pixel, one metre on the ground takes 0.2 pixels.
    return mercator::stretch(position.latitude()) / viewport.mercatorMetresPerPixel();
}

QPointF OverlayCanvas::toScreen(const QGeoCoordinate &position) const
{
    return viewport.toScreen(geodesy::lonLat(position));
}

QPolygonF OverlayCanvas::toScreen(const std::vector<QGeoCoordinate> &positions) const
{
    QPolygonF lonLats;
    for (const QGeoCoordinate &position : positions) {
        if (position.isValid())
            lonLats.append(geodesy::lonLat(position));
    }
    return toScreen(lonLats);
}

QPolygonF OverlayCanvas::toScreen(const QPolygonF &lonLats) const
{
    QPolygonF metres;
    metres.reserve(lonLats.size());
    for (const QPointF &lonLat : lonLats) {
        QPointF point = mercator::project(lonLat);
        // Each point goes to the copy of the world nearest its predecessor: after 179 degrees,
        // -179 is placed at 181, so the line crosses the date line the short way. A side of more
        // than half a turn cannot be expressed like this.
        if (!metres.isEmpty())
            point.setX(mercator::nearestX(point.x(), metres.last().x()));
        metres.append(point);
    }
    const double middle = metres.boundingRect().center().x();
    // Moves the line as a whole, which keeps its shape, to the copy of the world nearest the view.
    metres.translate(mercator::nearestX(middle, mercator::project(viewport.centre).x()) - middle, 0);
    return viewport.mercatorToScreen().map(metres);
}

bool OverlayCanvas::isInView(QPointF pixel, double marginPx) const
{
    return pixel.x() >= -marginPx && pixel.x() <= viewport.size.width() + marginPx && pixel.y() >= -marginPx &&
           pixel.y() <= viewport.size.height() + marginPx;
}

void OverlayCanvas::setPen(Colour colour, double widthPx, Qt::PenStyle style)
{
    painter.setPen(QPen(settings.colour(colour), widthPx, style, Qt::FlatCap, Qt::RoundJoin));
    // Because the brush is cleared here, setBrush() has to come after setPen() for a filled shape.
    painter.setBrush(Qt::NoBrush);
}

void OverlayCanvas::setBrush(Colour colour, double opacity)
{
    QColor fill = settings.colour(colour);
    fill.setAlphaF(opacity);
    painter.setBrush(fill);
}

void OverlayCanvas::drawLine(const QPolygonF &pixels)
{
    // The margin puts the ends of cut lines outside the view, where they do not show.
    const QRectF box = viewport.rect().adjusted(-kClipMarginPx, -kClipMarginPx, kClipMarginPx, kClipMarginPx);
    QPolygonF run;
    for (int i = 1; i < pixels.size(); ++i) {
        QLineF segment(pixels[i - 1], pixels[i]);
        if (!clip(segment, box))
            continue;
        // A piece that starts where the last one ended continues the run, which keeps joins and
        // dashes unbroken. Otherwise the line left the box in between, so the run so far is drawn
        // and a new one begins.
        if (run.isEmpty() || run.last() != segment.p1()) {
            painter.drawPolyline(run);
            run = QPolygonF({segment.p1()});
        }
        run.append(segment.p2());
    }
    painter.drawPolyline(run);
}

void OverlayCanvas::drawArea(QPolygonF pixels)
{
    if (pixels.isEmpty())
        return;
    // The fill is drawn without a pen, because the edge follows through drawLine(), where it is
    // clipped; that needs the pen back.
    if (painter.brush() != Qt::NoBrush) {
        const QPen pen = painter.pen();
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(pixels);
        painter.setPen(pen);
    }
    pixels.append(pixels.first());
    drawLine(pixels);
}

void OverlayCanvas::drawRangeRing(const QGeoCoordinate &centre, double radiusNm)
{
    std::vector<QGeoCoordinate> ring;
    // Bearing 360 repeats bearing 0 to close the ring.
    for (int bearing = 0; bearing <= 360; ++bearing)
        ring.push_back(geodesy::greatCirclePoint(centre, bearing, radiusNm));
    drawLine(toScreen(ring));
}

void OverlayCanvas::drawBrackets(QPointF centre, double halfSidePx)
{
    const double arm = halfSidePx / 2;
    for (const QPointF side : {QPointF(1, 1), QPointF(1, -1), QPointF(-1, 1), QPointF(-1, -1)}) {
        const QPointF corner = centre + side * halfSidePx;
        // With a half side of 20 pixels each arm is 10 long and runs back from its corner, leaving
        // a gap of 20 in the middle of each side.
        drawLine(QPolygonF({corner - QPointF(side.x() * arm, 0), corner, corner - QPointF(0, side.y() * arm)}));
    }
}

QRectF OverlayCanvas::textBox(QPointF anchor, const QString &text, Qt::Alignment alignment, QSizeF padding) const
{
    const QSizeF size = QSizeF(painter.fontMetrics().size(0, text)) + 2 * padding;
    const auto share = [alignment](Qt::AlignmentFlag near, Qt::AlignmentFlag far) {
        return alignment.testFlag(near) ? 0 : alignment.testFlag(far) ? 1 : 0.5;
    };
    // The alignment says which part of the box sits on the anchor, with the centre as fallback. A
    // text of 40 by 16 aligned to top and horizontal centre at (100, 50) has its corner at (80,
    // 50).
    const QPointF offset(size.width() * share(Qt::AlignLeft, Qt::AlignRight),
                         size.height() * share(Qt::AlignTop, Qt::AlignBottom));
    return {(anchor - offset).toPoint(), size};
}

void OverlayCanvas::drawText(QPointF anchor, const QString &text, Colour colour, Qt::Alignment alignment)
{
    const QRectF box = textBox(anchor, text, alignment, {0, 0});
    if (!box.intersects(viewport.rect()))
        return;
    const QPen pen = painter.pen();
    painter.setPen(settings.colour(colour));
    // Only the horizontal flags are passed on, as the box already accounts for the vertical ones.
    // TextDontClip spares glyphs that reach past the measured size.
    painter.drawText(box, Qt::TextDontClip | int(alignment & Qt::AlignHorizontal_Mask), text);
    painter.setPen(pen);
}

void OverlayCanvas::drawLabel(QPointF anchor, const QString &text, Colour frame, Qt::Alignment alignment)
{
    constexpr QSizeF kPadding(5, 2);
    constexpr double kCornerRadius = 3;
    constexpr double kPlateOpacity = 0.88;
    const QRectF box = textBox(anchor, text, alignment, kPadding);
    if (!box.intersects(viewport.rect()))
        return;

    painter.save();
    setPen(frame);
    setBrush(Colour::UIBCK, kPlateOpacity);
    // The box starts on whole pixels; half a pixel more puts a thin frame on pixel centres, where
    // antialiasing does not smear it.
    painter.drawRoundedRect(box.translated(0.5, 0.5), kCornerRadius, kCornerRadius);
    painter.setPen(settings.colour(Colour::UINFD));
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

QString OverlayCanvas::distanceText(double distanceNm) const
{
    constexpr double kMetresPerKm = 1000;
    constexpr double kCablesPerNm = 10;
    const auto isMetric = [this](DisplayParameter unit) { return settings.displayParameter(unit).toInt() != 0; };
    const auto text = [](double value, int decimals, const char *unit) {
        return QString::number(value, 'f', decimals) + ' ' + unit;
    };

    const double metres = distanceNm * geodesy::kMetresPerNm;
    // Long and short distances follow separate unit settings. At 1852 m to the mile, 0.5 NM is 926
    // m and reads "926 m" or "5.00 cbl", while 2 NM reads "3.70 km" or "2.00 NM".
    if (metres > kMetresPerKm)
        return isMetric(DisplayParameter::DistanceUnit) ? text(metres / kMetresPerKm, 2, "km")
                                                        : text(distanceNm, 2, "NM");
    return isMetric(DisplayParameter::SmallDistanceUnit) ? text(metres, 0, "m")
                                                         : text(distanceNm * kCablesPerNm, 2, "cbl");
}

QString OverlayCanvas::bearingText(double degrees)
{
    // Rounding comes before normalizing, so that 359.96 turns into 360 and then "000.0°" instead
    // of showing as 360.0.
    const double rounded = geodesy::normalizedBearing(std::round(degrees * 10) / 10);
    return QStringLiteral("%1°").arg(rounded, 5, 'f', 1, QLatin1Char('0'));
}

} // namespace host
