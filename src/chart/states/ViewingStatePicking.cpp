// What a click in the viewing state finds, and what is done with it.

#include "chart/QRVWindow.h"
#include "chart/SceneAccess.h"
#include "chart/states/ToolGeometry.h"
#include "chart/states/ViewingState.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "logbook/LogBookAlertModel.h"
#include "logbook/LogbookModel.h"
#include "logbook/StandartPositionModel.h"
#include "targets/Targets.h"

namespace qorvanta::ecs::gui {

namespace {

using Attribute = FeatureAttributeCodeEnum;

// An object that carries no target is passed over silently, whereas a missing target list is
// reported.
void selectTarget(const IChartObject &object)
{
    std::shared_ptr<ITarget> target;
    if (!object.getTarget(target))
        return;
    vessel::Targets *targets = app().GetTargets();
    ECS_REQUIRE(targets, "targets nullptr", return);
    targets->selectTarget(target);
}

// The object's item index is taken as the row in the logbook. Nothing happens without an index,
// while the logbook is hidden, or when the sub-model for the kind is absent.
void highlightInLogbook(const IChartObject &object, PickedKind kind)
{
    const std::optional<unsigned> row = itemIndex(object);
    if (!row)
        return;
    const GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui, "gui nullptr", return);
    const LogbookModel *logbook = gui->model<LogbookModel>();
    ECS_REQUIRE(logbook, "logbookModel nullptr", return);
    if (!logbook->widgetVisible())
        return;

    if (kind == PickedKind::Alert && logbook->logbookAlertModel())
        logbook->logbookAlertModel()->highlightAlert(*row);
    else if (kind == PickedKind::TrackPoint && logbook->logbookStandartPosModel())
        logbook->logbookStandartPosModel()->highlightTrackPoint(*row);
}

} // namespace

// Two corners alone must describe the pick area, so the scene's rotation goes into choosing them.
// With the default radius of 20 the square is 40 pixels wide. The outputs count only when true is
// returned, as the first may be set before the second fails.
bool ViewingState::createRectangleGeometry(IScene *scene, const QPointF &position, QGeoCoordinate &first,
                                           QGeoCoordinate &second) const
{
    ECS_REQUIRE(scene->sdkScene(), "sdk scene is nullptr", return false);
    const PickSquare square = pickSquare(position, m_pickRadius, scene->sdkScene()->getRotation());
    return scenePosToGeoCoordinate(scene, square.first, first) && scenePosToGeoCoordinate(scene, square.second, second);
}

bool ViewingState::getObjectsFromScene(IScene *scene, const QPointF &position, ChartObjectList &objects) const
{
    ECS_REQUIRE(scene->sdkScene(), "sdk scene nullptr", return false);
    QGeoCoordinate first;
    QGeoCoordinate second;
    return createRectangleGeometry(scene, position, first, second) &&
           scene->sdkScene()->getObjectsInRect(first, second, objects);
}

// Gives null when the lookup fails. If several objects of the kind lie in the square, their order
// in the list decides.
ChartObjectPtr ViewingState::objectUnder(IScene *scene, const QPointF &position, PickedKind kind) const
{
    ChartObjectList objects;
    return getObjectsFromScene(scene, position, objects) ? firstOfKind(objects, kind) : nullptr;
}

// Objects that cannot be selected are dropped before counting, so three hits with one selectable
// object act at once, without a menu. The list and position are stored first because
// onObjectSelected reads both from the members.
void ViewingState::onObjectsClicked(const ChartObjectList &objects, const QPointF &position)
{
    m_menuObjects = selectableObjects(objects);
    m_menuPosition = position;
    if (m_menuObjects.size() == 1)
        onObjectSelected(0);
    else if (!m_menuObjects.empty())
        showObjectSelectMenu();
}

void ViewingState::showObjectSelectMenu()
{
    QStringList labels;
    for (const ChartObjectPtr &object : m_menuObjects)
        labels << menuLabel(*object);

    // Without this, opening a second menu before choosing from the first would leave two
    // connections, and one choice would call the slot twice.
    disconnect(m_menuConnection);
    m_menuConnection =
        connect(m_sceneControls, &QRVWindow::objectSelectionMenuSelected, this, &ViewingState::onObjectSelected);
    // The labels are in the order of m_menuObjects, so the index that comes back finds its object
    // there.
    emit m_sceneControls->showObjectSelectionMenu(m_menuPosition, labels);
}

void ViewingState::onObjectSelected(unsigned index)
{
    ECS_REQUIRE(index < m_menuObjects.size(), "index invalid", return);
    // This copy of the pointer keeps the object at hand after the list is cleared below. Clearing
    // also makes a late or repeated index fail the range check.
    const ChartObjectPtr object = *std::next(m_menuObjects.begin(), index);
    disconnect(m_menuConnection);
    m_menuObjects.clear();

    // An object of no known kind becomes Other, which matches no branch, so choosing it does
    // nothing.
    const PickedKind kind = pickedKind(*object).value_or(PickedKind::Other);
    if (kind == PickedKind::Target)
        selectTarget(*object);
    else if (kind == PickedKind::EventMark)
        onEventClicked(*object, m_menuPosition);
    else if (kind == PickedKind::Alert || kind == PickedKind::TrackPoint)
        highlightInLogbook(*object, kind);
    else if (int number = 0;
             kind == PickedKind::PointOfInterest && object->getAttributeValueT(Attribute::MarkNumber, number))
        emit m_sceneControls->showPoiEditWidget(m_menuPosition, number);
}

// The number is required, as it tells the edit widget which event is meant. Name and text are
// optional and stay empty if the object lacks them.
void ViewingState::onEventClicked(const IChartObject &object, const QPointF &position)
{
    unsigned number = 0;
    if (!object.getAttributeValueT(Attribute::EventNumber, number))
        return;
    QString name;
    QString text;
    object.getAttributeValueT(Attribute::OBJNAM, name);
    object.getAttributeValueT(Attribute::TXTDSC, text);
    emit m_sceneControls->showEventEditWidget(position, int(number), name, text);
}

} // namespace qorvanta::ecs::gui
