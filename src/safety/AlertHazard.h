#pragma once

#include <QGeoCoordinate>
#include <QMetaType>

#include <memory>
#include <vector>

class IChartObject;

namespace qorvanta::ecs::gui {

/// A charted object behind the "Navigational hazard" alert.
struct AlertHazard {
    Q_GADGET
    Q_PROPERTY(QString className MEMBER className)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString info MEMBER info)
    Q_PROPERTY(int alertPriority MEMBER alertPriority)

public:
    QString className;
    QString name;
    QString info;
    std::vector<QGeoCoordinate> coordinates;
    /// A HazardPriority, or 0.
    int alertPriority = 0;
    std::shared_ptr<IChartObject> object;
};

} // namespace qorvanta::ecs::gui

Q_DECLARE_METATYPE(qorvanta::ecs::gui::AlertHazard)
