/*
 * Turns the features of one cell into its drawing. symbolize() walks them in the cell's order,
 * passes over dated ones that fall outside the period of the style, and lets the rule of each draw
 * into one shared Sketch. The marks for dates and further information follow, for a feature whose
 * rule left the sketch showing. Since the Sketch carries its current group from call to call, the
 * order of these steps matters.
 */
#include "host/engine/portrayal/rules/Rule.h"
#include "host/engine/portrayal/symbols/ChartSymbols.h"

namespace host::portrayal {

using namespace symbols;

namespace {

using A = AttributeCode;

/// Dates are CCYYMMDD, of which the end may be missing; those of a season begin with "--" in place of the year.
bool existsDuring(const Feature &feature, QDate from, QDate to)
{
    const QString start = feature.text(A::DATSTA);
    const QString end = feature.text(A::DATEND);
    // A missing date is an empty string and leaves its side open. Cutting "from" to the length of
    // the end lets a short end last through its whole year or month: with the end "2024", 20240615
    // becomes "2024" and still passes.
    return to.toString("yyyyMMdd") >= start && from.toString("yyyyMMdd").left(end.size()) <= end;
}

bool isInSeasonDuring(const Feature &feature, QDate from, QDate to)
{
    const auto dayOfYear = [&feature](A code) {
        const QString date = feature.text(code);
        return date.mid(date.startsWith("--") ? 2 : 4);
    };
    const QString start = dayOfYear(A::PERSTA);
    const QString end = dayOfYear(A::PEREND);
    // A season with just one of its limits known does not restrict the feature.
    if (start.isEmpty() || end.isEmpty())
        return true;

    // After a year the days of the calendar repeat, so a longer period needs no further look.
    for (QDate date = from; date <= std::min(to, from.addYears(1)); date = date.addDays(1)) {
        const QString day = date.toString("MMdd");
        const bool started = day >= start;
        const bool notEnded = day.left(end.size()) <= end;
        // A season from 1101 to 0331 spans the new year, so a day need pass just one of the two
        // tests: 0115 comes before the end. The cut to the length of the end keeps 0415 to 04 a
        // single stretch within April.
        const bool spansNewYear = start.left(end.size()) > end;
        if (spansNewYear ? started || notEnded : started && notEnded)
            return true;
    }
    return false;
}

bool isDated(const Feature &feature)
{
    return feature.has(A::DATSTA) || feature.has(A::DATEND) || feature.has(A::PERSTA) || feature.has(A::PEREND);
}

bool isDoubtful(const Feature &feature)
{
    enum Quality { DoubtfulSounding = 3, Unreliable, ReportedNotSurveyed = 8, ReportedNotConfirmed };
    constexpr int kExistenceDoubtful = 18;
    return feature.hasAnyValue(A::QUASOU, {DoubtfulSounding, Unreliable, ReportedNotSurveyed, ReportedNotConfirmed}) ||
           feature.hasValue(A::STATUS, kExistenceDoubtful);
}

/// The signs that there is more to know of a feature, for one that is itself displayed.
void drawNotes(Sketch &sketch)
{
    const Feature &feature = sketch.feature();
    const auto note = [&sketch](Group group, Symbol symbol, auto applies) {
        if (sketch.shows(group) && applies()) {
            // Must come before mark(), which would otherwise go by the group that the rule or an
            // earlier note left behind.
            sketch.setGroup(group);
            sketch.mark(symbol, Role::Note);
        }
    };
    note(Group::Information, kInformation, [&] { return feature.has(A::INFORM) || feature.has(A::NINFOM); });
    note(Group::TextFiles, kDocument, [&] { return feature.has(A::TXTDSC); });
    note(Group::NationalTextFiles, kDocument, [&] { return feature.has(A::NTXTDS); });
    note(Group::Pictures, kDocument, [&] { return feature.has(A::PICREP); });
    note(Group::LowAccuracy, kDoubtful, [&] { return isDoubtful(feature); });
}

} // namespace

CellDrawing symbolize(const CellPtr &cell, const ChartStyle &style)
{
    Sketch sketch(cell, style);
    for (const Feature &feature : cell->features()) {
        if (feature.primitive == Primitive::None)
            continue;
        const bool dated = isDated(feature);
        if (dated && style.useDates &&
            !(existsDuring(feature, style.periodStart, style.periodEnd) &&
              isInSeasonDuring(feature, style.periodStart, style.periodEnd)))
            continue;

        ruleFor(feature).draw(feature, sketch);
        // Goes by the group in force when the rule ended, as each setGroup() overwrites the flag.
        if (!sketch.isShown())
            continue;
        if (dated && style.highlightDated)
            sketch.mark(kDated, Role::Note);
        drawNotes(sketch);
    }
    return sketch.finish();
}

} // namespace host::portrayal
