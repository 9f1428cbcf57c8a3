/*
 * Records how a class of features is drawn and replays it later. Each chained call appends a
 * closure to the list of steps and hands the same rule back, so nothing is drawn while a rule is
 * being built. For a feature that matches, draw() first points the sketch at it and then runs the
 * steps in the order in which they were chained. Choices that depend on the geometry or the chart
 * style are made inside the closures, since one rule serves many features.
 */
#include "host/engine/portrayal/rules/Rule.h"

#include "host/engine/portrayal/rules/Depths.h"

namespace host::portrayal {

namespace {

bool isPoint(const Sketch &sketch)
{
    return sketch.feature().primitive == Primitive::Point;
}

/// A bearing has three digits.
QString valueText(AttributeCode code, double value)
{
    // Only the digits before the point count: a bearing of 7.5 has one, so it gets two zeros and
    // reads 007.5, while 123 stays as it is.
    const QString text = decimalText(value);
    const int wholeDigits = text.section('.', 0, 0).size();
    return code == AttributeCode::ORIENT ? QString(std::max(0, 3 - wholeDigits), '0') + text : text;
}

} // namespace

Rule::Rule(std::vector<ObjectClass> classes, Group group, Stratum stratum)
    : m_classes(std::move(classes)), m_group(group), m_stratum(stratum)
{}

// Holds a single condition: a second call replaces the first instead of adding to it.
Rule &Rule::when(AttributeCode code, std::vector<int> values)
{
    m_conditionCode = code;
    m_conditionValues = std::move(values);
    return *this;
}

Rule &Rule::fill(Colour colour, double opacity)
{
    return step([=](Sketch &sketch) { sketch.fill(Fill{colour, opacity}); });
}

Rule &Rule::pattern(Symbol symbol, int spacing)
{
    return step([=](Sketch &sketch) { sketch.fill(Pattern{symbol, spacing}); });
}

Rule &Rule::line(const Line &line)
{
    return step([=](Sketch &sketch) { sketch.stroke(line); });
}

Rule &Rule::limit(Colour colour, Ornament ornament)
{
    return step([=](Sketch &sketch) {
        // A line feature gets the plain dashes whatever the style says, because it has no inside
        // for an ornament to refer to.
        const bool symbolized = sketch.style().symbolizedBoundaries && sketch.feature().primitive == Primitive::Area;
        sketch.stroke({colour, 1, Dash::Dashed, symbolized ? ornament : Ornament::None});
    });
}

// Has to be chained before name(), which looks at m_hasSymbol while the rule is being built.
Rule &Rule::symbol(Symbol symbol, Role role)
{
    m_hasSymbol = true;
    return step([=](Sketch &sketch) {
        if (isPoint(sketch))
            sketch.mark(symbol, role);
    });
}

Rule &Rule::emblem(Symbol symbol)
{
    m_hasSymbol = true;
    return step([=](Sketch &sketch) { sketch.mark(symbol, isPoint(sketch) ? Role::Landmark : Role::AreaSymbol); });
}

Rule &Rule::arrow(Symbol symbol)
{
    m_hasSymbol = true;
    return step([=](Sketch &sketch) {
        if (const std::optional<double> bearing = sketch.feature().number(AttributeCode::ORIENT))
            sketch.mark({.look = Glyph{symbol}, .role = Role::Note, .angleDeg = *bearing, .turns = true});
    });
}

// Copies m_hasSymbol as it is at this point of the chain. With a symbol before it, the name of a
// point goes beside that symbol; otherwise it is placed without that offset.
Rule &Rule::name(const Lettering &lettering, Group textGroup, Role role)
{
    return step([=, hasSymbol = m_hasSymbol](Sketch &sketch) {
        const QString name = sketch.feature().name(sketch.style().nationalNames);
        sketch.label(textGroup, name, lettering, role, hasSymbol && isPoint(sketch));
    });
}

// The closure keeps the pointer and not the text, so the format must outlive the rule, as a string
// literal does. A feature without the attribute gets no label.
Rule &Rule::value(AttributeCode code, const char *format, Group textGroup)
{
    const bool important = textGroup == Group::ImportantText;
    const Lettering lettering{.colour = important ? Colour::CHBLK : Colour::CHGRD, .size = 10};
    return step([=](Sketch &sketch) {
        if (const std::optional<double> value = sketch.feature().number(code))
            sketch.label(textGroup, QString(format).arg(valueText(code, *value)), lettering,
                         important ? Role::AidLabel : Role::MinorLabel, important || isPoint(sketch));
    });
}

Rule &Rule::procedure(Procedure procedure)
{
    return step(procedure);
}

// A rule without a condition matches whatever it is given, so it ends the search among the rows of
// its class.
bool Rule::matches(const Feature &feature) const
{
    return !m_conditionCode || std::any_of(m_conditionValues.begin(), m_conditionValues.end(),
                                           [&](int value) { return feature.hasValue(*m_conditionCode, value); });
}

void Rule::draw(const Feature &feature, Sketch &sketch) const
{
    // Must come before the steps: it replaces the feature, stratum, outline and anchor left over
    // from the previous feature.
    sketch.begin(feature, m_group, m_stratum);
    for (const auto &step : m_steps)
        step(sketch);
}

// The closures hold copies of their arguments and no pointer to the rule, which lets a finished
// rule be copied into the table.
Rule &Rule::step(std::function<void(Sketch &)> step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

} // namespace host::portrayal
