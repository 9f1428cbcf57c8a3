/*
 * A click collects the objects under it, keeps those of a fixed set of chart classes and passes
 * them to the observation model together with the clicked position. Input that is not meant for
 * the tool goes to the base class.
 */
#include "chart/states/LOPState.h"

#include "chart/states/ImportedModels.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"

#include <algorithm>

namespace qorvanta::ecs::gui {

namespace {

// An object whose class cannot be read counts as no mark.
bool isConspicuousMark(const IChartObject &object)
{
    using enum FeatureClassCodeEnum;
    static constexpr std::array kMarkClasses = {BUISGL, CTRPNT, DAYMAR, LNDMRK, LIGHTS, RADRFL, RTPBCN, RETRFL, TOPMAR};
    FeatureClassCodeEnum code{};
    return object.getClassCode(code) && std::ranges::count(kMarkClasses, code) > 0;
}

} // namespace

LOPState::LOPState(QObject *parent) : ViewingState(parent, StateType::LOP, "cursor_frame.png") {}

void LOPState::buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position)
{
    if (isToolInput(scene, button))
        findInfo(scene, position);
    else
        ViewingState::buttonClicked(scene, button, position);
}

void LOPState::findInfo(IScene *scene, const QPointF &position)
{
    const GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui, "gui nullptr", return);
    ObservationModel *model = gui->model<ObservationModel>();
    ECS_REQUIRE(model, "model nullptr", return);
    QGeoCoordinate clicked;
    ECS_REQUIRE(scenePosToGeoCoordinate(scene, position, clicked), "failed to convert coordinates", return);

    ChartObjectList marks;
    // A failed pick leaves the model untouched. A pick that succeeds but holds no mark still
    // reports the position, with an empty list.
    if (!getObjectsFromScene(scene, position, marks))
        return;
    marks.remove_if([](const ChartObjectPtr &object) { return !isConspicuousMark(*object); });
    model->setObjectInfo(clicked, marks);
}

} // namespace qorvanta::ecs::gui
