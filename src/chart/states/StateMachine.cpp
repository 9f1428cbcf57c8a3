/*
 * Creates one state object per tool and forwards the mouse, wheel, touch and hover events of the
 * window's scenes to the current one. Initialization installs the handlers first, then builds the
 * states and activates viewing, so the forwarding methods must cope with having no current state.
 * Changes of tool go through switchTo, which also remembers the state just left, and
 * deactivateState uses that to go back.
 */
#include "chart/states/StateMachine.h"

#include "chart/QRVWindow.h"
#include "chart/states/ARPAState.h"
#include "chart/states/ERBLState.h"
#include "chart/states/EditGeometryState.h"
#include "chart/states/FixingPositionState.h"
#include "chart/states/LOPState.h"
#include "chart/states/LensState.h"
#include "chart/states/LoupeState.h"
#include "chart/states/ManualUpdateSelectState.h"
#include "chart/states/ObjectInspectorState.h"
#include "chart/states/POIState.h"
#include "chart/states/RouteState.h"
#include "chart/states/UserMarkerState.h"
#include "chart/states/ZoomToolState.h"
#include "core/Log.h"
#include "platform/engine/IScene.h"

#include <QPointer>

#include <algorithm>

namespace qorvanta::ecs::gui {

namespace {

/// The scene item may outlive the machine.
template <class Event>
IScene::Handler<Event> handlerOf(QPointer<StateMachine> machine, void (StateMachine::*method)(IScene *, Event *))
{
    // The guarded pointer turns null when the machine is destroyed, and later events from the
    // scene are then dropped.
    return [machine, method](IScene *scene, Event *event) {
        if (machine)
            (machine->*method)(scene, event);
    };
}

} // namespace

StateMachine::StateMachine(QObject *parent) : QObject(parent) {}

QRVWindow *StateMachine::getWindow() const
{
    // Null when the parent is not a QRVWindow. The states also get their window through this
    // method, in their constructor.
    return qobject_cast<QRVWindow *>(parent());
}

bool StateMachine::initialize()
{
    const QRVWindow *window = getWindow();
    ECS_REQUIRE(window, "window is nullptr", return false);
    // Searches the window's whole object tree, but once: a scene item created later gets no
    // handlers from here.
    for (IScene *scene : window->findChildren<IScene *>())
        installHandlers(scene);

    // Relies on the enum values running without a gap from Viewing to ARPA. A type added behind
    // ARPA is not created until this bound moves, and one without a case in createState is logged
    // and left out.
    for (int type = int(StateType::Viewing); type <= int(StateType::ARPA); ++type) {
        if (IState *state = createState(StateType(type))) {
            state->initialize();
            m_states.push_back(state);
        }
    }
    if (m_states.empty()) {
        ECS_WARNING << "states is empty";
        return false;
    }
    return activateState(StateType::Viewing);
}

IState *StateMachine::createState(StateType type)
{
    // Each state gets the machine as parent, which both ties its lifetime to the machine and lets
    // it find the window.
    switch (type) {
    case StateType::Viewing: return new ViewingState(this);
    case StateType::Route: return new RouteState(this);
    case StateType::FixingPosition: return new FixingPositionState(this);
    case StateType::ERBL: return new ERBLState(this);
    case StateType::ZoomTool: return new ZoomToolState(this);
    case StateType::ObjectInspector: return new ObjectInspectorState(this);
    case StateType::Loupe: return new LoupeState(this);
    case StateType::UserMarker: return new UserMarkerState(this);
    case StateType::Lens: return new LensState(this);
    case StateType::POI: return new POIState(this);
    case StateType::EditGeometry: return new EditGeometryState(this);
    case StateType::LOP: return new LOPState(this);
    case StateType::ManualUpdateSelect: return new ManualUpdateSelectState(this);
    case StateType::ARPA: return new ARPAState(this);
    case StateType::None: break;
    }
    ECS_WARNING << "Unknown state";
    return nullptr;
}

bool StateMachine::activateState(StateType type)
{
    // Asking for the current tool changes nothing: it is not restarted, no signal is sent, and
    // m_previousState does not become the same as the current state.
    if (m_currentState && m_currentState->getStateType() == type)
        return true;
    const auto found = std::ranges::find(m_states, type, &IState::getStateType);
    ECS_REQUIRE(found != m_states.end(), "State not found", return false);
    switchTo(*found);
    return true;
}

bool StateMachine::deactivateState()
{
    // From Viewing to Route, the first call returns to Viewing and remembers Route, and a second
    // call goes to Route again. Right after initialization there is no previous state, so the
    // request falls to Viewing, which is already current.
    if (m_previousState)
        switchTo(m_previousState);
    else
        activateState(StateType::Viewing);
    return true;
}

StateType StateMachine::getCurrentStateType() const
{
    return m_currentState ? m_currentState->getStateType() : StateType::None;
}

void StateMachine::onMouseEvent(IScene *scene, QMouseEvent *event)
{
    if (m_currentState)
        m_currentState->onMouseEvent(scene, event);
}

void StateMachine::onWheelEvent(IScene *scene, QWheelEvent *event)
{
    if (m_currentState)
        m_currentState->onWheelEvent(scene, event);
}

void StateMachine::onTouchEvent(IScene *scene, QTouchEvent *event)
{
    if (m_currentState)
        m_currentState->onTouchEvent(scene, event);
}

void StateMachine::onHoverEvent(IScene *scene, QHoverEvent *event)
{
    if (m_currentState)
        m_currentState->onHoverEvent(scene, event);
}

void StateMachine::installHandlers(IScene *scene)
{
    scene->setMouseEventHandler(handlerOf(this, &StateMachine::onMouseEvent));
    scene->setHoverEventHandler(handlerOf(this, &StateMachine::onHoverEvent));
    scene->setWheelEventHandler(handlerOf(this, &StateMachine::onWheelEvent));
    scene->setTouchEventHandler(handlerOf(this, &StateMachine::onTouchEvent));
}

void StateMachine::switchTo(IState *state)
{
    // The old state cleans up while it is still the current one, so a drag it commits on leaving
    // is finished before the next tool starts.
    if (m_currentState)
        m_currentState->deactivate();
    // Both pointers are set before activate and the signal, so code run by either already gets the
    // new type from getCurrentStateType.
    m_previousState = std::exchange(m_currentState, state);
    state->activate();
    emit stateChanged(state->getStateType());
}

} // namespace qorvanta::ecs::gui
