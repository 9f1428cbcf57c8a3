// SKELETON
#pragma once

#include "platform/routes/IVoyageParameters.h"
#include "platform/routes/Route.h"
#include <QObject>

namespace qorvanta::ecs::voyage {

class VoyageProcessor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isVoyageActivated READ isVoyageActivated CONSTANT)

public:
    explicit VoyageProcessor(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void onVoyageActivated(StartVoyageResult) {}
    void onVoyageDeactivated() {}
    RouteSP getVoyage() const { return {}; }
    IVoyageParametersSP lastVoyageParameters() const { return {}; }
    bool activateVoyage(RouteSP, unsigned) { return false; }
    bool deactivateVoyage() { return true; }
    bool isVoyageActivated() const { return false; }
    bool isVoyageStatusProcessing() const { return false; }

signals:
    void voyageParametersChanged(IVoyageParametersSP parameters);
    void isVoyageActivatedChanged(bool isVoyageActivated);
};

} // namespace qorvanta::ecs::voyage
