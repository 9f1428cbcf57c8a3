/*
 * Widens a click to a geographic rectangle, asks the user objects manager for the objects in it
 * and gives them to the history tree model of the manual updates. Each step needs the one before,
 * so a failure on the way leaves the model as it was. Input not meant for the tool is dropped, not
 * passed to the base class.
 */
#include "chart/states/ManualUpdateSelectState.h"

#include "chart/states/ImportedModels.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/engine/ISdkManager.h"

namespace qorvanta::ecs::gui {

ManualUpdateSelectState::ManualUpdateSelectState(QObject *parent)
    : ViewingState(parent, StateType::ManualUpdateSelect, "cursor_frame.png")
{}

void ManualUpdateSelectState::buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (isToolInput(scene, button))
        getObjects(scene, position);
}

bool ManualUpdateSelectState::getObjects(IScene *scene, const QPointF &position)
{
    // The shared pointer keeps the SDK manager alive while the raw pointer taken from it is in
    // use.
    const std::shared_ptr<ISdkManager> sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk nullptr", return false);
    const IUserObjectsManager *manager = sdk->getUserObjectsManager();
    ECS_REQUIRE(manager, "user objects manager nullptr", return false);
    QGeoCoordinate first;
    QGeoCoordinate second;
    ECS_REQUIRE(createRectangleGeometry(scene, position, first, second), "failed to get rectangle", return false);
    std::vector<MU::MasterObject> objects;
    ECS_REQUIRE(manager->getMasterObjects(scene, first, second, objects), "failed to pick objects to update",
                return false);

    const GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui, "gui nullptr", return false);
    ManualUpdates *updates = gui->model<ManualUpdates>();
    ECS_REQUIRE(updates, "mu nullptr", return false);
    ManualUpdatesHistoryTreeModel *model = updates->getManualUpdatesHistoryTreeModel();
    ECS_REQUIRE(model, "model nullptr", return false);
    // An empty list is passed on as well. The result is the model's own answer, which
    // buttonClicked() does not use.
    return model->setObjects(objects);
}

} // namespace qorvanta::ecs::gui
