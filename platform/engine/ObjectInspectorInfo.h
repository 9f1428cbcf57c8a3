#pragma once

// The pick report: what is charted under a click.

#include <QGeoCoordinate>

#include <map>
#include <memory>
#include <string>
#include <vector>

class IChartCell;
class IChartObject;

/// How an attribute is opened. Every kind from Picture to LastPicture is a picture.
enum class AttributeKind : int { Plain = 0, TextFile = 1, Picture = 2, LastPicture = 5, TidalStreamPanel = 6 };

/// Heights and depths are shown in the operator's units; anything else keeps its own.
enum class UnitCategory : int { Fixed = 0, Height = 2, Depth = 3 };

enum class UnitCode : int {
    None = 0,
    Cable,
    Centimetre,
    PerSecond,
    Degree,
    DegreeOfArc,
    Fathom,
    Foot,
    Gigahertz,
    Hectopascal,
    Hertz,
    Hour,
    HourOfDay,
    Inch,
    Kilohertz,
    Kilometre,
    Kilopascal,
    Knot,
    Megahertz,
    Metre,
    Minute,
    Nanometre,
    Second,
    NauticalMile,
    MetrePerSecond,
    KilometrePerHour,
    Celsius,
    Fahrenheit,
    Kelvin,
    Decibar,
    SiemensPerMetre,
    Kilogram,
    Tonne,
    Milligram,
    MinuteOfArc,
    Millimetre,
    MillimetrePerHour,
    BitPerSecond,
    CentimetrePerSecond,
    Pascal,
    Duration,
    DurationOfDay,
    Beaufort,
    Percent,
    PerMille,
};

struct ObjectInspectorFeatureAttribute {
    std::wstring name;
    std::wstring value;
    std::wstring filePath; ///< of a text file or a picture
    AttributeKind kind = AttributeKind::Plain;
    UnitCategory unitCategory = UnitCategory::Fixed;
    UnitCode unitCode = UnitCode::None;
};

struct ObjectInspectorFeature {
    std::shared_ptr<IChartObject> object;
    std::wstring name;
    std::wstring alias;
    std::vector<ObjectInspectorFeatureAttribute> attributes;
    std::map<std::wstring, std::vector<ObjectInspectorFeature>> slaves; ///< by group name
};

struct ObjectInspectorInfo {
    QGeoCoordinate coordinate;
    std::vector<std::shared_ptr<IChartCell>> cells;
    std::vector<ObjectInspectorFeature> features;
};
