/*
 * Turns a click into a geographic coordinate and adds it to the points of interest model, passing
 * input that is not meant for the tool to the base class. The tool stays active afterwards, so the
 * next click adds another point.
 */
#include "chart/states/POIState.h"

#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "logbook/PointsOfInterestsModel.h"

namespace qorvanta::ecs::gui {

POIState::POIState(QObject *parent) : ViewingState(parent, StateType::POI, "cursor_geo.png") {}

void POIState::buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (isToolInput(scene, button))
        addPOI(scene, position);
    else
        ViewingState::buttonClicked(scene, button, position);
}

void POIState::addPOI(IScene *scene, const QPointF &position)
{
    const GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui, "gui nullptr", return);
    PointsOfInterestsModel *model = gui->model<PointsOfInterestsModel>();
    ECS_REQUIRE(model, "model nullptr", return);
    QGeoCoordinate coordinate;
    // A click without a geographic position adds nothing.
    ECS_REQUIRE(scenePosToGeoCoordinate(scene, position, coordinate), "scenePosToGeoCoordinate nullptr", return);
    model->addPOI(coordinate);
}

} // namespace qorvanta::ecs::gui
