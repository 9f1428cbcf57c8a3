/*
 * Draws one light at a time, though several at a position often make up one light in the world.
 * Each feature therefore looks up its companions there. A light with a sector becomes an arc,
 * which steps outwards if it lies within a wider one; one that shows all round becomes a flare,
 * with a ring or a ray in some cases. Sectors of the same character share one description, written
 * by the first of them in the cell's order, with the colours and ranges of all.
 */
#include "host/engine/portrayal/rules/Lights.h"

#include "host/engine/geo/Viewport.h"
#include "host/engine/portrayal/rules/Depths.h"
#include "host/engine/portrayal/symbols/AidSymbols.h"

#include <QtMath>

namespace host::portrayal {

using namespace symbols;

namespace {

using A = AttributeCode;

// These are compared with COLOUR, CATLIT and LITVIS as the cell gives them, so the gaps in the
// numbering matter.
enum LightColour { White = 1, Red = 3, Green, Blue, Yellow, Amber = 9, Violet, Orange };
enum LightCategory { Directional = 1, Aero = 5, AirObstruction, FogDetector, Emergency = 17 };
enum Visibility { Faint = 3, Obscured = 7, PartlyObscured };

// Sets the length of a ray only; the description leaves out a range that is not stated.
constexpr double kDefaultRangeNm = 9;
constexpr double kMajorRangeNm = 10;
constexpr double kMetresPerNm = 1852;
constexpr double kSectorRadius = 72;
// Longer than the radius of an arc that has stepped out, 72 + 9 = 81, so the legs reach past
// either arc.
constexpr double kSectorLegLength = 92;
constexpr double kAllRoundRadius = 40;
constexpr double kRadiusStep = 9;
// Taken in turn by the all-round lights at one position, to keep their flares apart; a fifth one
// reuses the first angle.
constexpr double kFlareAnglesDeg[] = {135, 45, 225, 315};

/// By LITCHR; "%" is where the group goes.
const QHash<int, QString> kCharacters = {
    {1, "F%"},       {2, "Fl%"},      {3, "LFl%"},    {4, "Q%"},       {5, "VQ%"},     {6, "UQ%"},   {7, "Iso%"},
    {8, "Oc%"},      {9, "IQ%"},      {10, "IVQ%"},   {11, "IUQ%"},    {12, "Mo%"},    {13, "FFl%"}, {14, "Fl%+LFl"},
    {15, "Oc%Fl"},   {16, "FLFl%"},   {17, "Al.Oc%"}, {18, "Al.LFl%"}, {19, "Al.Fl%"}, {20, "Al%"},  {25, "Q%+LFl"},
    {26, "VQ%+LFl"}, {27, "UQ%+LFl"}, {28, "Al%"},    {29, "Al.FFl%"},
};

/// In the order in which a description lists them.
const std::pair<int, const char *> kColourLetters[] = {{White, "W"},  {Red, "R"},    {Green, "G"},   {Blue, "Bu"},
                                                       {Yellow, "Y"}, {Amber, "Am"}, {Violet, "Vi"}, {Orange, "Or"}};

Colour colourOfLight(const Feature &light)
{
    // The first match wins, so a light that is both white and red is red. Blue, violet and
    // unstated colours end up as CHMGD.
    if (light.hasValue(A::COLOUR, Red))
        return LITRD;
    if (light.hasValue(A::COLOUR, Green))
        return LITGN;
    return light.hasAnyValue(A::COLOUR, {White, Yellow, Amber, Orange}) ? LITYW : CHMGD;
}

double clockwiseDeg(double fromDeg, double toDeg)
{
    // The inner fmod can be negative, which adding 360 mends; the outer one brings the sum back
    // below 360. From 350 to 10 is -340, then 20. Equal bearings give 0, and so does a full turn
    // from 0 to 360.
    return std::fmod(std::fmod(toDeg - fromDeg, 360) + 360, 360);
}

/// 0 for a light that shows all round.
double sweepOf(const Feature &light)
{
    const std::optional<double> from = light.number(A::SECTR1);
    const std::optional<double> to = light.number(A::SECTR2);
    return from && to ? clockwiseDeg(*from, *to) : 0;
}

/// The lights at the same position, this one among them, in the cell's order.
std::vector<const Feature *> lightsWith(const Feature &light, const Cell &cell)
{
    // The order matters: it decides the place of a flare and which sector writes the description.
    // The pointers lead to the cell's own features, so drawLight can find its light by address.
    std::vector<const Feature *> lights = cell.featuresNear(light.bounds);
    std::erase_if(lights, [](const Feature *other) { return other->objectClass != ObjectClass::LIGHTS; });
    return lights;
}

/// A line from the light to its nominal range, towards those who see it on a bearing.
void drawRay(Sketch &sketch, double bearingFromSeaDeg)
{
    const QPointF origin = sketch.feature().position();
    const double rangeNm = sketch.feature().number(A::VALNMR).value_or(kDefaultRangeNm);
    const double angle = qDegreesToRadians(bearingFromSeaDeg);
    // Bearings are given as seen from the sea, hence the minus: a light seen on 90 degrees sends
    // its ray to the west. The stretch turns metres on the ground into Mercator metres at the
    // light's latitude.
    const QPointF step =
        QPointF(std::sin(angle), std::cos(angle)) * -rangeNm * kMetresPerNm * mercator::stretch(origin.y());
    // The stroke takes degrees. Longitude is linear in Mercator metres, whereas latitude has to go
    // through the projection and back.
    const QPointF end(origin.x() + step.x() / mercator::kWorldWidthM * 360,
                      mercator::unproject(mercator::project(origin) + step).y());
    sketch.stroke({QPolygonF() << origin << end}, Line{CHGRD, 1, Dash::Dashed}, Stratum::Overhead);
}

void drawSector(Sketch &sketch, const std::vector<const Feature *> &lights)
{
    const Feature &light = sketch.feature();
    // Needs a sweep above 0, which sweepOf gives only if both limits are stated; drawLight checks
    // this first.
    const double fromDeg = *light.number(A::SECTR1);
    const double sweepDeg = sweepOf(light);
    const bool fullLegs = sketch.style().fullLightLines;
    if (fullLegs) {
        drawRay(sketch, fromDeg);
        drawRay(sketch, fromDeg + sweepDeg);
    }

    // A sector that lies within a wider one steps outside it.
    const bool overlapped = std::any_of(lights.begin(), lights.end(), [&](const Feature *other) {
        // The middle of this sector is tested against the other. For 80 to 100 within 45 to 135,
        // the middle lies 45 degrees into a sweep of 90, so it overlaps. The comparison of sweeps
        // comes first, as it also ensures that the other has a SECTR1 to read.
        return sweepOf(*other) > sweepDeg &&
               clockwiseDeg(*other->number(A::SECTR1), fromDeg + sweepDeg / 2) < sweepOf(*other);
    });
    // Adding 180 turns bearings from the sea into bearings from the light. The short legs are
    // dropped where full rays have been drawn.
    const Sector sector{.colour = colourOfLight(light),
                        .fromDeg = fromDeg + 180,
                        .sweepDeg = sweepDeg,
                        .radius = kSectorRadius + (overlapped ? kRadiusStep : 0),
                        .legLength = fullLegs ? 0 : kSectorLegLength,
                        .faint = light.hasAnyValue(A::LITVIS, {Faint, Obscured, PartlyObscured})};
    sketch.mark({.look = sector, .role = Role::Note});
}

void drawAllRound(Sketch &sketch, size_t place)
{
    const Feature &light = sketch.feature();
    Mark flare{.look = Glyph{kFlare, {colourOfLight(light)}},
               .role = Role::Light,
               .angleDeg = kFlareAnglesDeg[place % std::size(kFlareAnglesDeg)]};

    const std::optional<double> bearing = light.number(A::ORIENT);
    // The flare points along the ray and turns with the chart, unlike the fixed angles above.
    if (bearing && light.hasValue(A::CATLIT, Directional)) {
        drawRay(sketch, *bearing);
        flare.angleDeg = *bearing + 180;
        flare.turns = true;
    } else if (light.number(A::VALNMR) >= kMajorRangeNm && !light.hasAnyValue(A::CATLIT, {Aero, AirObstruction})) {
        // Rings of lights at one position are nested: 40 for the first place, 49 for the second.
        // An unstated range compares as less than any number and so gives no ring.
        const Sector ring{.colour = colourOfLight(light), .radius = kAllRoundRadius + place * kRadiusStep};
        sketch.mark({.look = ring, .role = Role::Note});
    }
    sketch.mark(std::move(flare));
}

QString characterOf(const Feature &light)
{
    QString group = light.text(A::SIGGRP);
    // A group of one is not written: "(1)" with LITCHR 2 gives "Fl", "(2)" gives "Fl(2)", and
    // "(6)" with LITCHR 25 gives "Q(6)+LFl".
    group.remove("(1)").remove("()");
    QString character = kCharacters.value(light.integer(A::LITCHR));
    character.replace('%', group);
    if (light.hasValue(A::CATLIT, Directional))
        character.prepend("Dir ");
    if (light.hasValue(A::CATLIT, Aero))
        character.prepend("Aero ");
    return character;
}

/// A light that is only white says nothing of its colour.
QString coloursOf(const std::vector<const Feature *> &sectors)
{
    QString letters;
    // Going by the table and not by the sectors gives a fixed order without repeats: green, white
    // and red sectors give "WRG".
    for (const auto &entry : kColourLetters) {
        const auto shows = [&entry](const Feature *sector) { return sector->hasValue(A::COLOUR, entry.first); };
        if (std::any_of(sectors.begin(), sectors.end(), shows))
            letters += entry.second;
    }
    return letters == "W" ? QString() : letters;
}

QString rangeOf(const std::vector<const Feature *> &sectors)
{
    std::vector<double> rangesNm;
    for (const Feature *sector : sectors) {
        if (const std::optional<double> rangeNm = sector->number(A::VALNMR))
            rangesNm.push_back(*rangeNm);
    }
    // The minmax below requires at least one value.
    if (rangesNm.empty())
        return {};
    const auto [least, most] = std::ranges::minmax(rangesNm);
    // Ranges of 15 and 10 give "15-10M", and two of 15 give "15M".
    return decimalText(most) + (least < most ? '-' + decimalText(least) : QString()) + 'M';
}

} // namespace

void drawLight(Sketch &sketch)
{
    const Feature &light = sketch.feature();
    std::vector<const Feature *> lights = lightsWith(light, sketch.cell());
    // A light that has a master gets no star of its own.
    if (light.master < 0)
        sketch.mark(kLightStar, Role::Landmark);

    if (sweepOf(light) > 0) {
        // Comes before the list is narrowed, because a wider sector matters for the arc even if
        // its character differs.
        drawSector(sketch, lights);
        std::erase_if(lights, [&light](const Feature *other) {
            return sweepOf(*other) == 0 || characterOf(*other) != characterOf(light);
        });
    } else {
        // Sectors are removed before the search, so that the place counts all-round lights alone.
        // This light has no sweep and stays in the list, so the search finds it.
        std::erase_if(lights, [](const Feature *other) { return sweepOf(*other) > 0; });
        drawAllRound(sketch, std::find(lights.begin(), lights.end(), &light) - lights.begin());
        // An all-round light is described by itself and thus passes the test for the first in the
        // list below.
        lights = {&light};
    }
    // The list still holds this light in both branches, so front() is valid. The other sectors of
    // the group fail the comparison and add no second label.
    if (lights.front() == &light && !light.hasAnyValue(A::CATLIT, {Emergency, FogDetector}))
        sketch.label(Group::LightDescriptions, describeLight(lights), {.size = 10}, Role::AidLabel, true);
}

QString describeLight(const std::vector<const Feature *> &sectors)
{
    // The list must not be empty. Character, period and height are those of the first sector;
    // colours and ranges are gathered from all.
    const Feature &light = *sectors.front();
    const auto quantity = [&light](A code, char unit) {
        const std::optional<double> value = light.number(code);
        return value ? decimalText(*value) + unit : QString();
    };
    const QString character = characterOf(light);
    // A closing bracket already separates the colours: "Fl(2)WRG", but "Fl R".
    const QString head = character + (character.endsWith(')') ? "" : " ") + coloursOf(sectors);
    // Parts that are not stated are empty strings, and simplified() closes the double spaces that
    // they leave.
    return QStringList{head, quantity(A::SIGPER, 's'), quantity(A::HEIGHT, 'm'), rangeOf(sectors)}
        .join(' ')
        .simplified();
}

} // namespace host::portrayal
