#pragma once

#include <QGeoCoordinate>

#include <string>

/// Where and when own ship can meet a target: the payload of Events::Rendezvous.
struct RendezvousInfo {
    qint64 id = 0;
    bool found = false;
    QGeoCoordinate position;
    qint64 rendezvousTime = 0; ///< seconds since the epoch
    quint64 timeToGo = 0;      ///< seconds
    double distance = 0;       ///< nautical miles
    bool extraFlag = false;
    qint32 warningA = 0;
    qint32 warningB = 0;
    std::wstring shipName;

    bool isInUnsafeArea() const { return warningA != 0 && warningB != 0; }
};
