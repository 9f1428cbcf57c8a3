#pragma once

#include "platform/framework/IBaseInterface.h"
#include "platform/markers/Marker.h"

#include <memory>
#include <vector>

/// Keeps the number and position of the user markers. Any thread. Each operation gives true on success.
class IMarkersDatabase
{
public:
    virtual ~IMarkersDatabase() = default;

    /// By ascending number.
    virtual bool getAllMarkers(std::vector<Marker> &markers) = 0;
    /// Refuses a number that is taken.
    virtual bool insertMarker(const Marker &marker) = 0;
    virtual bool removeMarker(int index) = 0;
    virtual bool updateMarker(const Marker &marker) = 0;
};

/// The service under which the host offers the markers database.
class IMarkers : public ISharedInterface
{
public:
    virtual std::weak_ptr<IMarkersDatabase> getMarkersDatabase() = 0;
};
