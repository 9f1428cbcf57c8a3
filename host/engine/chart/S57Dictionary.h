#pragma once

#include "host/engine/chart/Feature.h"

#include <QHash>

namespace host {

/// Names of object classes and attributes and the meaning of their values, from GDAL's tables. Any thread.
class S57Dictionary
{
public:
    enum class ValueType { Enumeration, List, Integer, Float, Text };
    enum class Unit { None, Depth, Height, Metres, NauticalMiles, Degrees, Seconds, Knots };

    static const S57Dictionary &instance();

    /// The names and acronyms are empty for an unknown code.
    QString className(ObjectClass code) const;
    QString classAcronym(ObjectClass code) const;
    QString attributeName(AttributeCode code) const;

    std::optional<ObjectClass> classOf(const QString &acronym) const;
    std::optional<AttributeCode> attributeOf(const QString &acronym) const;
    ValueType valueType(AttributeCode code) const;
    /// Depths and heights are in metres.
    static Unit unit(AttributeCode code);

    /// The value in words and without unit: "red, white", "12.5", "2024-07-17".
    QString valueText(const Attribute &attribute) const;

private:
    struct Entry {
        QString name;
        QString acronym;
        ValueType type = ValueType::Text;
    };

    S57Dictionary();
    QString meaning(AttributeCode code, int value) const;

    QHash<int, Entry> m_classes;
    QHash<int, Entry> m_attributes;
    QHash<QString, int> m_classCodes;
    QHash<QString, int> m_attributeCodes;
    QHash<QPair<int, int>, QString> m_meanings;
};

} // namespace host
