#pragma once

#include "host/engine/portrayal/rules/Sketch.h"

#include <functional>

namespace host::portrayal {

/// How the features of a class are drawn: a row of the portrayal table, built by chaining. Each part applies to the
/// kinds of geometry that it makes sense for.
class Rule
{
public:
    using Procedure = void (*)(Sketch &);

    Rule(std::vector<ObjectClass> classes, Group group, Stratum stratum);

    /// Only for features whose attribute has one of the values.
    Rule &when(AttributeCode code, std::vector<int> values);

    Rule &fill(Colour colour, double opacity = 1);
    Rule &pattern(Symbol symbol, int spacing);
    /// For lines and for the borders of areas.
    Rule &line(const Line &line);
    /// A dashed line that gets the ornament when boundaries are symbolized.
    Rule &limit(Colour colour, Ornament ornament = Ornament::Chevrons);
    /// For points.
    Rule &symbol(Symbol symbol, Role role = Role::Detail);
    /// For points, and in the middle of areas.
    Rule &emblem(Symbol symbol);
    /// Turned to the feature's orientation, and left out without one.
    Rule &arrow(Symbol symbol);
    Rule &name(const Lettering &lettering, Group textGroup = Group::PlaceNames, Role role = Role::Name);
    /// A number in a format such as "clr %1".
    Rule &value(AttributeCode code, const char *format, Group textGroup);
    Rule &procedure(Procedure procedure);

    const std::vector<ObjectClass> &classes() const { return m_classes; }
    bool matches(const Feature &feature) const;
    void draw(const Feature &feature, Sketch &sketch) const;

private:
    Rule &step(std::function<void(Sketch &)> step);

    std::vector<ObjectClass> m_classes;
    Group m_group;
    Stratum m_stratum;
    std::optional<AttributeCode> m_conditionCode;
    std::vector<int> m_conditionValues;
    bool m_hasSymbol = false;
    std::vector<std::function<void(Sketch &)>> m_steps;
};

/// The first row of the table that matches; the question mark when none does.
const Rule &ruleFor(const Feature &feature);

} // namespace host::portrayal
