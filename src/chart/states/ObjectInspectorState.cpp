/*
 * Turns a click into a report on the charted objects around it and hands that to the tree model of
 * the object information. The model, the engine scene and the managers are checked before any
 * query, and the model is set last, so a failure at any step leaves the previous report in place.
 */
#include "chart/states/ObjectInspectorState.h"

#include "chart/SceneAccess.h"
#include "chart/objectinfo/ObjInfoTreeModel.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/engine/ISdkManager.h"
#include "platform/engine/ISencManager.h"
#include "platform/engine/ObjectInspectorInfo.h"

namespace qorvanta::ecs::gui {

ObjectInspectorState::ObjectInspectorState(QObject *parent)
    : ViewingState(parent, StateType::ObjectInspector, "cursor_frame.png")
{}

void ObjectInspectorState::buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (isToolInput(scene, button))
        findInfo(scene, position);
    else
        ViewingState::buttonClicked(scene, button, position);
}

void ObjectInspectorState::findInfo(IScene *scene, const QPointF &position)
{
    const GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui, "gui nullptr", return);
    ObjInfoTreeModel *model = gui->model<ObjInfoTreeModel>();
    ECS_REQUIRE(model, "model nullptr", return);
    ECS_REQUIRE(scene->sdkScene(), "sdk scene nullptr", return);
    // Held until the method returns, so the SDK manager outlives the use of the raw pointer taken
    // from it.
    const std::shared_ptr<ISdkManager> sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk nullptr", return);
    const ISencManager *senc = sdk->getSencManager();
    ECS_REQUIRE(senc, "senc manager nullptr", return);

    QGeoCoordinate clicked;
    // The click is converted twice: to a point for the report and to a rectangle for the query.
    ECS_REQUIRE(scenePosToGeoCoordinate(scene, position, clicked), "failed to get coordinate", return);
    QGeoCoordinate first;
    QGeoCoordinate second;
    ECS_REQUIRE(createRectangleGeometry(scene, position, first, second), "failed to get rectangle", return);
    ObjectInspectorInfo report;
    ECS_REQUIRE(senc->getObjectInspectorInfo(scene->sdkScene(), first, second, report),
                "failed to get object inspector info", return);
    // Written after the query has filled the report, so the clicked point is what the model
    // receives.
    report.coordinate = clicked;
    model->setObjectInfo(report);
}

} // namespace qorvanta::ecs::gui
