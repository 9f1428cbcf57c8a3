/*
 * Checks that the services needed by a run exist, subscribes to the ship's position and keeps the
 * last run's parameters and results. A derived class does the work on each position and hands its
 * outcome to finishRun.
 */
#include "safety/GroundingCheckBase.h"

#include "core/App.h"
#include "core/Log.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISdkManager.h"

namespace qorvanta::ecs {

bool GroundingCheckBase::initialize()
{
    const std::shared_ptr<ISdkManager> sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk is nullptr", return false);
    const vessel::OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship is nullptr", return false);
    ECS_REQUIRE(sdk->groundCheckManager(), "gc manager is nullptr", return false);
    ECS_REQUIRE(app().ukcManager(), "ukc manager is nullptr", return false);
    // The slot is virtual, so each position reaches the derived class. The connection is kept for
    // shutdown to cut.
    m_positionConnection =
        connect(ship, &vessel::OwnShip::positionChanged, this, &GroundingCheckBase::onOwnshipPositionChanged);
    return true;
}

void GroundingCheckBase::shutdown()
{
    disconnect(m_positionConnection);
    m_lastParameters.reset();
    m_lastResults.reset();
}

void GroundingCheckBase::getLastGroundingCheckResults(std::shared_ptr<GroundingCheckParameters> &parameters,
                                                      std::shared_ptr<IGroundingCheckResults> &results) const
{
    parameters = m_lastParameters;
    results = m_lastResults;
}

// Both pointers are stored before the signal, so a listener that calls
// getLastGroundingCheckResults gets the pair of this run.
void GroundingCheckBase::finishRun(std::shared_ptr<GroundingCheckParameters> parameters,
                                   std::shared_ptr<IGroundingCheckResults> results)
{
    m_lastParameters = std::move(parameters);
    m_lastResults = std::move(results);
    emit groundingCheckFinished();
}

} // namespace qorvanta::ecs
