/*
 * Drives the bearing line layer in two modes, told apart by m_followsShip. A click puts the origin
 * on the ship, and later position or heading signals keep moving it there; a drag pins the origin
 * at the press point, and the signals then leave it alone. Activation needs both the layer and the
 * ship before it connects the signals and shows the layer.
 */
#include "chart/states/ERBLState.h"

#include "chart/QRVWindow.h"
#include "chart/SceneAccess.h"
#include "core/App.h"
#include "core/Log.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ToolLayers.h"

namespace qorvanta::ecs::gui {

using vessel::OwnShip;

ERBLState::ERBLState(QObject *parent) : ViewingState(parent, StateType::ERBL, "cursor_measure.png")
{
    ILayer *layer = findMainLayer(Layer::Erbl);
    m_layer = dynamic_cast<IErblLayer *>(layer);
    // Only a layer of the wrong type trips this check. A missing one passes here, and activate()
    // refuses it later.
    ECS_REQUIRE(m_layer || !layer, "erbl layer nullptr", return);
}

bool ERBLState::activate()
{
    ViewingState::activate();
    ECS_REQUIRE(m_layer, "erbl layer nullptr", return false);
    // Success also proves that the ship exists, which is why the pointer below goes unchecked.
    if (!moveOriginToShip())
        return false;
    const OwnShip *ship = app().GetOwnShip();
    connect(ship, &OwnShip::positionChanged, this, &ERBLState::onOwnshipParametersChanged);
    connect(ship, &OwnShip::hdgChanged, this, &ERBLState::onOwnshipParametersChanged);
    m_layer->setVisible(true);
    return true;
}

void ERBLState::deactivate()
{
    endDrag();
    if (m_layer)
        m_layer->setVisible(false);
    const OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship nullptr", return);
    // The null signal and null slot match every connection from the ship to this state, so both go
    // at once.
    disconnect(ship, nullptr, this, nullptr);
}

void ERBLState::buttonDrag(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (!isToolInput(scene, button))
        return ViewingState::buttonDrag(scene, button, position);

    // Cleared before the conversion, so ship signals stop moving the origin from the first drag
    // step on.
    m_followsShip = false;
    QGeoCoordinate origin;
    if (!m_layer || !scenePosToGeoCoordinate(scene, m_pressPosition, origin))
        return;
    // The second argument is where moveOriginToShip() passes the heading; a pinned point has none,
    // hence NaN.
    m_layer->setErblOrigin(origin, qQNaN());
    if (QGeoCoordinate end; scenePosToGeoCoordinate(scene, position, end)) {
        m_sceneControls->setCursorGeoPosition(end);
        updateErbl(end);
    }
}

void ERBLState::buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (!isToolInput(scene, button))
        return ViewingState::buttonClicked(scene, button, position);

    if (!m_layer || !moveOriginToShip())
        return;
    m_followsShip = true;
    if (QGeoCoordinate end; scenePosToGeoCoordinate(scene, position, end))
        updateErbl(end);
}

void ERBLState::onOwnshipParametersChanged()
{
    // The layer needs no check here, because activate() connects the signals only after it has
    // found one.
    if (m_followsShip)
        moveOriginToShip();
}

bool ERBLState::moveOriginToShip()
{
    const OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship nullptr", return false);
    m_layer->setErblOrigin(ship->position(), ship->hdg());
    return true;
}

void ERBLState::updateErbl(const QGeoCoordinate &end)
{
    if (end.isValid())
        m_layer->setErblEnd(end);
}

} // namespace qorvanta::ecs::gui
