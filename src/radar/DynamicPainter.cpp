/*
 * Draws a compass scale at the range's edge and dotted range rings inside it, centred on own ship.
 * Changes of range, settings, position or heading merely ask for a repaint; paint() then reads the
 * ship and the scene afresh. It converts the position to item pixels and multiplies the range by
 * the pixels per mile, which gives the radius that scale and rings share. Without a heading, a
 * scene or a convertible position it draws nothing.
 */
#include "radar/DynamicPainter.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "core/ecsUtils.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISDKScene.h"
#include "settings/Settings.h"

#include <QPainter>
#include <QtMath>

namespace qorvanta::ecs::gui {
namespace {

using settings::EcsSettings;

constexpr int kFontPixelSize = 16;
constexpr int kLabelDistance = 40;
constexpr QSize kLabelSize{40, 20};
/// The rings divide the range into so many parts; the bearing scale marks the last.
constexpr int kRangeParts = 5;
constexpr double kCablesPerNm = 10;

// Tens are tested before fives, as they are multiples of both: 30 gives 20, 35 gives 15 and 37
// gives 10.
int tickLength(int bearing)
{
    return bearing % 10 == 0 ? 20 : bearing % 5 == 0 ? 15 : 10;
}

const ISDKScene *mainScene()
{
    const GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui, "gui is nullptr", return nullptr);
    ECS_REQUIRE(gui->getScene(kMainScene), "scene is nullptr", return nullptr);
    const ISDKScene *scene = gui->sdkScene();
    ECS_REQUIRE(scene, "sdk scene is nullptr", return nullptr);
    return scene;
}

} // namespace

DynamicPainter::DynamicPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    // Changes are skipped while the item is hidden; the connection to visibleChanged below makes
    // up for them when it is shown again.
    const auto repaint = [this] {
        if (isVisible())
            update();
    };
    for (const auto changed : {&DynamicPainter::rangeChanged, &DynamicPainter::isRRVisibleChanged})
        connect(this, changed, this, repaint);
    connect(this, &QQuickItem::visibleChanged, this, repaint);
    settings::watch({EcsSettings::CHART_ORIENTATION, EcsSettings::UNITS_SMALL_DISTANCE, EcsSettings::UNITS_DISTANCE},
                    this, repaint);
    if (const vessel::OwnShip *ship = app().GetOwnShip()) {
        connect(ship, &vessel::OwnShip::positionChanged, this, repaint);
        connect(ship, &vessel::OwnShip::hdgChanged, this, repaint);
    }
}

void DynamicPainter::paint(QPainter *painter)
{
    const vessel::OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship is nullptr", return);
    const ISDKScene *scene = std::isnan(ship->hdg()) ? nullptr : mainScene();
    const QGeoCoordinate position = ship->position();
    // Longitude comes first, as x. transform() writes the item's pixels back into the same array.
    double point[] = {position.longitude(), position.latitude()};
    double pixelsPerNm = 0;
    if (!scene || !scene->transform(Transform::GeoToItem, point, point) || !scene->getPixelsPerNm(pixelsPerNm))
        return;

    QFont font = painter->font();
    font.setPixelSize(kFontPixelSize);
    painter->setFont(font);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::white);
    painter->setBrush(Qt::NoBrush);

    const QPoint centre{int(point[0]), int(point[1])};
    const double radius = m_range * pixelsPerNm;
    paintBearingScale(painter, centre, radius, -scene->getRotation());
    if (!m_isRRVisible)
        return;

    QPen dotted(Qt::white, 1);
    dotted.setDashPattern({1, 15});
    painter->setPen(dotted);
    // The products are formed before the division, in floating point: a range of 6 gives rings at
    // 1.2, 2.4, 3.6 and 4.8 miles.
    for (int ring = 1; ring < kRangeParts; ++ring)
        paintRangeCircle(painter, centre.x(), centre.y(), radius * ring / kRangeParts, m_range * ring / kRangeParts);
}

void DynamicPainter::paintBearingScale(QPainter *painter, QPoint centre, double radiusPixels, double upBearing) const
{
    for (int bearing = 0; bearing < 360; ++bearing) {
        // Angle 0 points right and y grows downwards, so 90 is taken off to put the upward bearing
        // at the top. With upBearing 0, bearing 0 gives -90 degrees, which is up, and bearing 90
        // gives 0, which is right.
        const double angle = qDegreesToRadians(bearing - 90 - upBearing);
        // Only the distance beyond the circle follows the scale factor, since the radius is
        // already in pixels: 15 at a factor of 1.5 becomes 22.
        const auto beyondScale = [&](int pixels) {
            return centre + (radiusPixels + int(pixels * m_scaleFactor)) * QPointF(std::cos(angle), std::sin(angle));
        };
        painter->drawLine(beyondScale(0), beyondScale(tickLength(bearing)));
        if (bearing % 10 == 0) {
            const QPointF middle = beyondScale(kLabelDistance);
            const QPoint corner(int(middle.x() - kLabelSize.width() / 2), int(middle.y() - kLabelSize.height() / 2));
            painter->drawText(QRect(corner, kLabelSize), Qt::AlignCenter, QString::number(bearing));
        }
    }
}

void DynamicPainter::paintRangeCircle(QPainter *painter, int centreX, int centreY, double radiusPixels,
                                      double distanceNm) const
{
    painter->drawEllipse(QPointF(centreX, centreY), radiusPixels, radiusPixels);
    // 0.7 is close to the cosine of 45 degrees, so the text stands just outside the ring at its
    // upper right. A radius of 200 at factor 1 gives an offset of 143.
    const double offset = 0.7 * radiusPixels + 3 * m_scaleFactor;
    painter->drawText(int(centreX + offset), int(centreY - offset), distanceText(distanceNm));
}

// Half the label's height is added because the label is centred at kLabelDistance: 50 at factor 1,
// 70 at 1.5. RadarModeManager::calcRanges() keeps this much free above and below, so a change to
// the label's place belongs here too.
int DynamicPainter::reachBeyondRange(double scaleFactor)
{
    return int(kLabelDistance * scaleFactor) + kLabelSize.height() / 2;
}

QString DynamicPainter::distanceText(double distanceNm)
{
    const auto text = [](double value, const QString &unit) { return QString::number(value, 'f', 2) + ' ' + unit; };
    // One mile itself still takes the small unit: 1 reads "10.00 cbl", 1.2 reads "1.20 NM".
    if (distanceNm <= 1) {
        return settings::get(EcsSettings::UNITS_SMALL_DISTANCE).toInt() != 0
                   ? text(ecsUtils::convertNmToM(distanceNm), tr("m"))
                   : text(distanceNm * kCablesPerNm, tr("cbl"));
    }
    return settings::get(EcsSettings::UNITS_DISTANCE).toInt() != 0 ? text(ecsUtils::convertNmToKm(distanceNm), tr("km"))
                                                                   : text(distanceNm, tr("NM"));
}

} // namespace qorvanta::ecs::gui
