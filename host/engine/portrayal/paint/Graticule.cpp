/*
 * Builds the grid of meridians and parallels as an ordinary drawing, one figure for all the lines
 * and two marks for each crossing. The scale at the centre of the viewport gives a step for each
 * direction, the multiples of that step within the visible box give the lines, and the labels are
 * set a quarter of a step away from the crossings. Steps are whole tenths of a minute, so that
 * lines and labels fall on round values.
 */
#include "host/engine/portrayal/paint/Graticule.h"

#include "host/engine/portrayal/Quilt.h"

#include <cmath>

namespace host::portrayal {

namespace {

// The least distance wanted between two lines, on the screen.
constexpr double kLeastSpacingMm = 80;
constexpr int kTenthsPerDegree = 600;
/// In tenths of a minute.
constexpr int kSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 300, 600, 1200, 3000, 6000, 12000, 18000};

// Picks the smallest step that keeps lines the least distance apart: a need of 37 tenths gives 50,
// or 5 minutes. The search stops short of the last step, so a greater need than all the others
// gets that one, 30 degrees.
int stepFor(double degreesPerPixel, const Viewport &viewport)
{
    const double least = degreesPerPixel * kLeastSpacingMm * viewport.pixelsPerMm() * kTenthsPerDegree;
    return *std::lower_bound(std::begin(kSteps), std::end(kSteps) - 1, least);
}

std::vector<double> multiplesBetween(double fromDeg, double toDeg, int step)
{
    std::vector<double> degrees;
    // Counts in whole steps, since adding up fractions of a degree would drift. From 1.02 to 1.3
    // degrees with a step of 50, i runs from 13 to 15 and gives 1°05', 1°10' and 1°15'. Multiples
    // right on either end are included.
    for (int i = int(std::ceil(fromDeg * kTenthsPerDegree / step)); i * step <= toDeg * kTenthsPerDegree; ++i)
        degrees.push_back(double(i) * step / kTenthsPerDegree);
    return degrees;
}

Mark labelAt(QPointF lonLat, double degrees, char positive, char negative)
{
    // Rounded to tenths before degrees and minutes are split, so the minutes cannot come out as
    // 60. For -5.08333 this is 3050, which leaves 50 and reads 5°05'S; whole degrees show no
    // minutes.
    const int tenths = qRound(std::abs(degrees) * kTenthsPerDegree);
    const int rest = tenths % kTenthsPerDegree;
    const QString minutes = rest == 0 ? QString() : (rest < 100 ? "0" : "") + QString::number(rest / 10.0) + '\'';
    const QString text =
        QStringLiteral("%1°%2%3").arg(tenths / kTenthsPerDegree).arg(minutes).arg(degrees < 0 ? negative : positive);
    return {.look = Text{text, {.colour = Colour::CHGRD}},
            .role = Role::Name,
            .anchor = mercator::project(lonLat),
            .beside = true};
}

} // namespace

CellDrawing graticule(const Viewport &viewport)
{
    GeoBox box = geoBounds(viewport);
    // The box may run on past 180 degrees; this holds it to one turn of the globe on either side
    // of the centre.
    box.west = std::max(box.west, viewport.centre.x() - 360);
    box.east = std::min(box.east, viewport.centre.x() + 360);
    const double degreesPerPixel = viewport.mercatorMetresPerPixel() / mercator::kWorldWidthM * 360;
    const int eastStep = stepFor(degreesPerPixel, viewport);
    // Mercator stretches northwards as well: at 60° a pixel spans half as many degrees of latitude
    // as of longitude, so parallels may need a finer step.
    const int northStep = stepFor(degreesPerPixel / mercator::stretch(viewport.centre.y()), viewport);
    const std::vector<double> longitudes = multiplesBetween(box.west, box.east, eastStep);
    const std::vector<double> latitudes = multiplesBetween(box.south, box.north, northStep);

    CellDrawing drawing;
    std::vector<QPolygonF> lines;
    for (const double latitude : latitudes)
        lines.push_back(QPolygonF() << QPointF(box.west, latitude) << QPointF(box.east, latitude));
    for (const double longitude : longitudes) {
        lines.push_back(QPolygonF() << QPointF(longitude, box.south) << QPointF(longitude, box.north));
        for (const double latitude : latitudes) {
            const QPointF onParallel(longitude + 0.25 * eastStep / kTenthsPerDegree, latitude);
            const QPointF onMeridian(longitude, latitude + 0.25 * northStep / kTenthsPerDegree);
            drawing.marks.push_back(labelAt(onParallel, latitude, 'N', 'S'));
            // The longitude may lie beyond 180, so the label brings it back: 190 becomes -170 and
            // reads 170°W. The position keeps the value as it runs on.
            drawing.marks.push_back(labelAt(onMeridian, std::remainder(longitude, 360), 'E', 'W'));
        }
    }
    drawing.figures.push_back({Outline::ofLines(lines), Line{Colour::CHGRF}});
    return drawing;
}

} // namespace host::portrayal
