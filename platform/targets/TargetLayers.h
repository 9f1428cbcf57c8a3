#pragma once

#include "platform/engine/ILayer.h"
#include "platform/engine/ITarget.h"
#include "platform/targets/RendezvousInfo.h"

namespace qorvanta::qrv_sdk {

inline constexpr int kNoDistress = -1;

struct RadioStationTarget {
    quint64 mmsi = 0;
    QGeoCoordinate position;
    int distressCode = kNoDistress;
    double cog = qQNaN();
    double sog = qQNaN();
    /// What a pick of the symbol gives.
    ITargetSP target;
};

/// Layer::SulvaneTargets: the stations that the VHF radio reports.
class ISulvaneTargetsLayer : public virtual ILayer
{
public:
    virtual void setVectorParameters(bool overGround, int lengthS, int timeMarkStepS) = 0;
    /// Adds it, or replaces the one of its MMSI.
    virtual void updateTarget(const RadioStationTarget &target) = 0;
    virtual void removeTarget(quint64 mmsi) = 0;
    /// 0 clears the selection.
    virtual void selectTarget(quint64 mmsi) = 0;
};

/// Layer::Rendezvous
class IRendezvousLayer : public virtual ILayer
{
public:
    /// A record that is not `found` clears the layer.
    virtual void setRendezvous(const RendezvousInfo &info) = 0;
};

} // namespace qorvanta::qrv_sdk
