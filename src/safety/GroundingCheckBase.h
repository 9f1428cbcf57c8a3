#pragma once

#include "platform/safety/IGroundCheckManager.h"

#include <QObject>

namespace qorvanta::ecs {

/// What every edition's grounding check has: it hears of each new position and keeps the last run's findings.
/// GUI thread.
class GroundingCheckBase : public QObject
{
    Q_OBJECT

public:
    explicit GroundingCheckBase(QObject *parent = nullptr) : QObject(parent) {}

    /// False when a service that the check needs is missing; it then never runs.
    virtual bool initialize();
    virtual void shutdown();

    /// Both are empty before the first run; the results also after a run that had no zone to search.
    void getLastGroundingCheckResults(std::shared_ptr<GroundingCheckParameters> &parameters,
                                      std::shared_ptr<IGroundingCheckResults> &results) const;

signals:
    void groundingCheckFinished();

protected slots:
    virtual void onOwnshipPositionChanged(double lat, double lon) = 0;

protected:
    void finishRun(std::shared_ptr<GroundingCheckParameters> parameters,
                   std::shared_ptr<IGroundingCheckResults> results);

private:
    QMetaObject::Connection m_positionConnection;
    std::shared_ptr<GroundingCheckParameters> m_lastParameters;
    std::shared_ptr<IGroundingCheckResults> m_lastResults;
};

} // namespace qorvanta::ecs
