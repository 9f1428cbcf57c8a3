#pragma once

#include "host/engine/chart/GeoBox.h"
#include "platform/engine/S57Codes.h"

#include <QPolygonF>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

namespace host {

using ObjectClass = FeatureClassCodeEnum;
using AttributeCode = FeatureAttributeCodeEnum;

enum class Primitive { None, Point, Line, Area };

/// Closed rings, the outer one first and then its holes.
using Rings = std::vector<QPolygonF>;

bool ringsEnclose(const Rings &rings, QPointF point);
/// Whether the rings enclose any of the points, in one pass along them.
bool ringsEncloseAny(const Rings &rings, const QPolygonF &points);

struct Attribute {
    AttributeCode code;
    /// An int (enumerations too), a double, a QString, or a QVariantList of ints for a list.
    QVariant value;
};

/// One object of a chart cell. Every sounding is a point feature of its own, with its depth as VALSOU.
struct Feature {
    ObjectClass objectClass = ObjectClass::Unknown;
    Primitive primitive = Primitive::None;
    int recordId = 0;              ///< RCID, by which updates address the object
    quint64 objectId = 0;          ///< producing agency (16 bits), FIDN (32) and FIDS (16)
    QVector<Attribute> attributes; ///< those whose value is known
    /// In (longitude, latitude): one part of one point, the pieces of a line, or an area's Rings.
    std::vector<QPolygonF> parts;
    GeoBox bounds;
    std::vector<int> slaves; ///< indices into the cell's features: a buoy's light, topmark and so on
    int master = -1;         ///< index of the feature that this one is a slave of

    /// Null when the feature has no value for the attribute.
    const QVariant *find(AttributeCode code) const;
    bool has(AttributeCode code) const { return find(code) != nullptr; }
    std::optional<double> number(AttributeCode code) const;
    /// An enumeration's value or a list's first; 0 without one.
    int integer(AttributeCode code) const;
    QString text(AttributeCode code) const;
    /// A list's values, or an enumeration's only one.
    std::vector<int> values(AttributeCode code) const;
    bool hasValue(AttributeCode code, int value) const;
    bool hasAnyValue(AttributeCode code, std::initializer_list<int> wanted) const;
    /// OBJNAM, or NOBJNM when that is preferred and present.
    QString name(bool national = false) const;
    /// Lower for what an operator wants to read first: points, lines, areas, and last what describes the chart itself.
    int listingRank() const;
    /// The first vertex. The feature must have a geometry.
    QPointF position() const { return parts.front().front(); }
};

using FeatureFilter = std::function<bool(const Feature &)>;

} // namespace host
