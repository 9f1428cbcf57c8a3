/*
 * Gathers the selected target's values into a map of named entries, read anew on each call. The
 * time goes through tcpaText, the position is split into two entries, and the remaining attributes
 * follow the kFields table.
 */
#include "radar/RadarTargetModel.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/engine/ITarget.h"
#include "targets/Targets.h"
#include "targets/TargetsTableModel.h"

#include <cmath>

namespace qorvanta::ecs::gui {
namespace {

struct Field {
    const char *name;
    TargetAttribute attribute;
    QMetaType::Type type;
};

// A new row is enough to add an attribute to the map; the type is the one its value is converted
// to.
constexpr Field kFields[] = {
    {"name", TargetAttribute::Name, QMetaType::QString},
    {"number", TargetAttribute::ArpaNumber, QMetaType::Int},
    {"cpa", TargetAttribute::ArpaCpa, QMetaType::Double},
    {"cog", TargetAttribute::Cog, QMetaType::Double},
    {"sog", TargetAttribute::Sog, QMetaType::Double},
    {"brgTrue", TargetAttribute::Bearing, QMetaType::Double},
    {"brgRel", TargetAttribute::RelativeBearing, QMetaType::Double},
    {"dist", TargetAttribute::Distance, QMetaType::Double},
    {"Status", TargetAttribute::TrackingStatus, QMetaType::UInt},
    {"isRef", TargetAttribute::IsReference, QMetaType::Bool},
    {"refValue", TargetAttribute::ReferenceValue, QMetaType::UInt},
};

} // namespace

QVariantMap RadarTargetModel::getSelectedTargetData() const
{
    const vessel::Targets *targets = app().GetTargets();
    ECS_REQUIRE(targets, "targets is nullptr", return {});
    const ITargetSP target = targets->getSelectedTarget();
    ECS_REQUIRE(target, "selected target is nullptr", return {});

    // A missing attribute becomes NaN, which tcpaText shows as "N/D", so the entry is there in
    // either case.
    QVariantMap data{{"tcpa", tcpaText(target->attributeOr(TargetAttribute::ArpaTcpa, qQNaN()))}};
    if (QGeoCoordinate position; target->getPosition(position)) {
        data["lat"] = position.latitude();
        data["lon"] = position.longitude();
    }
    for (const Field &field : kFields) {
        // A value that does not convert is left out, so a reader never meets an entry of another
        // type.
        if (QVariant value; target->getAttributeValue(field.attribute, value) && value.convert(field.type))
            data[field.name] = value;
    }
    return data;
}

QString RadarTargetModel::tcpaText(double minutes)
{
    if (!std::isfinite(minutes))
        return tr("N/D");
    const double wholeMinutes = std::floor(minutes);
    // Rounding on the total lets 60 seconds carry over: 1.999 gives 60 + 60 = 120, "2 min 0 sec".
    // floor goes downwards, so -1.5 gives -120 + 30 = -90, "-1 min 30 sec".
    const qint64 seconds = 60 * qint64(wholeMinutes) + std::lround((minutes - wholeMinutes) * 100 * 60 / 100);
    return QString("%1%2 %3 %4 %5")
        .arg(seconds < 0 ? "-" : "", QString::number(std::abs(seconds) / 60), tr("min"),
             QString::number(std::abs(seconds) % 60), tr("sec"));
}

void RadarTargetModel::openTargetDetailedInfoPage()
{
    if (auto *table = guiModel<TargetsTableModel>())
        table->openSelectedTargetDetailedInfo();
}

} // namespace qorvanta::ecs::gui
