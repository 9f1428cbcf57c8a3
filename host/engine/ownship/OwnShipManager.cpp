/*
 * Owns the two ships and the mark of a person overboard, and hands the ships out through the
 * interface as weak pointers, which do not keep them alive. The mark shares the main ship and
 * reads its position at each paint, so line, bearing and distance follow the ship. One place is
 * held at a time: a new one replaces it, and an invalid one stands for no mark.
 */
#include "host/engine/ownship/OwnShipManager.h"

#include "host/engine/geo/Geodesy.h"
#include "host/engine/layers/OverlayCanvas.h"

namespace host {

QString overboardReadout(const QGeoCoordinate &ship, const QGeoCoordinate &mark, const OverlayCanvas &canvas)
{
    if (!ship.isValid() || !mark.isValid())
        return QStringLiteral("POB");
    const geodesy::Leg back = geodesy::greatCircle(ship, mark);
    return QStringLiteral("POB\n") + OverlayCanvas::bearingText(back.bearingDeg) + " T   " +
           canvas.distanceText(back.distanceNm);
}

/// A lifebuoy where a person went overboard, with the way back to it from the main ship.
class OverboardMark : public Overlay
{
public:
    explicit OverboardMark(std::shared_ptr<const OwnShip> ship) : Overlay(Stacking::Highlight), m_ship(std::move(ship))
    {}

    bool isShown() const override { return m_position.get().isValid(); }

    void setPosition(const QGeoCoordinate &position)
    {
        m_position.set(position);
        update();
    }

    void paint(OverlayCanvas &canvas) const override
    {
        constexpr int kQtAngleUnit = 16;
        const QGeoCoordinate mark = m_position.get();
        // No way back is measured from where an earlier run left the ship.
        const QGeoCoordinate ship = m_ship->state().currentPosition();
        const QPointF centre = canvas.toScreen(mark);
        const double radius = canvas.mm(3.4);
        const double thickness = canvas.mm(1.9);
        if (ship.isValid()) {
            canvas.setPen(Colour::DNGHL, 1, Qt::DashLine);
            canvas.drawLine(canvas.toScreen(geodesy::greatCirclePath(ship, mark)));
        }
        // The way back is drawn before this test, because it may cross the view while the mark
        // itself lies outside.
        if (!canvas.isInView(centre, canvas.mm(20)))
            return;

        const QRectF ring(centre - QPointF(radius, radius), QSizeF(radius, radius) * 2);
        canvas.setPen(Colour::DNGHL, thickness);
        canvas.painter.drawEllipse(ring);
        // Two pixels narrower than the ring beneath, so that a pixel of the ring's colour stays
        // visible along either edge.
        canvas.setPen(Colour::CHWHT, thickness - 2);
        // drawArc() counts in sixteenths of a degree: the band at 45 runs from 27° to 63°, so it
        // starts at 432 and spans 576.
        for (const int band : {45, 135, 225, 315})
            canvas.painter.drawArc(ring, (band - 18) * kQtAngleUnit, 36 * kQtAngleUnit);
        canvas.setPen(Colour::DNGHL, 2);
        canvas.painter.drawEllipse(centre, 1, 1);
        // The readout stands on the side of the mark away from the ship, so that the ship's symbol does not cover it.
        const QPointF away = ship.isValid() ? centre - canvas.toScreen(ship) : QPointF();
        // Screen y grows downwards, so a negative y means that the mark is above the ship. Without
        // a ship's position the zero vector puts the readout to the right and below.
        const bool toLeft = away.x() < 0;
        const bool above = away.y() < 0;
        const double gap = radius + thickness;
        canvas.drawLabel(centre + QPointF(toLeft ? -gap : gap, above ? -gap : gap),
                         overboardReadout(ship, mark, canvas), Colour::DNGHL,
                         (toLeft ? Qt::AlignRight : Qt::AlignLeft) | (above ? Qt::AlignBottom : Qt::AlignTop));
    }

private:
    const std::shared_ptr<const OwnShip> m_ship;
    Guarded<QGeoCoordinate> m_position;
};

// The mark is built from m_mainShip, so that member must stay declared before m_overboardMark:
// members are initialised in the order of their declaration.
OwnShipManager::OwnShipManager()
    : m_mainShip(std::make_shared<OwnShip>(drawMainShip)),
      m_secondShip(std::make_shared<OwnShip>(drawSecondShip)),
      m_overboardMark(std::make_shared<OverboardMark>(m_mainShip))
{}

void OwnShipManager::setScenes(const std::vector<ISDKScene *> &scenes)
{
    m_overboardMark->showOn(scenes);
    m_secondShip->showOn(scenes);
    m_mainShip->showOn(scenes);
}

std::weak_ptr<IOwnShip> OwnShipManager::getOwnShip(int index) const
{
    switch (index) {
    case kMainShip: return m_mainShip;
    case kSecondShip: return m_secondShip;
    default: return {};
    }
}

bool OwnShipManager::addManOverboard(const QGeoCoordinate &position)
{
    if (position.isValid())
        m_overboardMark->setPosition(position);
    return position.isValid();
}

bool OwnShipManager::removeManOverboard(int id)
{
    if (id != kManOverboardId || !m_overboardMark->isShown())
        return false;
    // A default coordinate is invalid, which is what isShown() tests.
    m_overboardMark->setPosition({});
    return true;
}

} // namespace host
