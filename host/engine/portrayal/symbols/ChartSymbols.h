/*
 * Holds the shapes of dangers, shore works, landmarks, areas, directions, notes and pattern motifs
 * as constant data. Single parts such as kAnchor or kRing are building blocks, and the arrays made
 * from them are the symbols; a change to a block reaches each symbol that uses it. Parts are
 * listed from the bottom up, so a later one covers an earlier one. Coordinates are relative to the
 * charted position, with y downwards. Each symbol must stay an inline array of its own, because
 * Sprites tells symbols apart by the address of their data.
 */
#pragma once

#include "host/engine/portrayal/symbols/Symbol.h"

/// The symbols of dangers, land features, areas and notes.
namespace host::portrayal::symbols {

using enum Colour;

// Dangers
inline constexpr SymbolPart kDangerCircle = dangerLine(DEPVS, "O0 0 7");
// Curves with control points at 11 rise to three quarters of that, 8.25, which leaves room for
// kWreckBars with its 7 by 4.5.
inline constexpr SymbolPart kOval = dangerLine(DEPVS, "M-11 0 C-11 -11 11 -11 11 0 C11 11 -11 11 -11 0 Z");
// The hull with three masts across it, the middle one longest. It stands alone for a harmless
// wreck and inside kOval for a dangerous one.
inline constexpr SymbolPart kWreckBars = line(CHBLK, "M-7 0 7 0 M0 -4.5 0 4.5 M-4 -2.7 -4 2.7 M4 -2.7 4 2.7", 1.2);
// The cross must follow the disc, or the disc would hide it. Its arms reach about 5.1 from the
// centre, inside the radius of 8.
inline constexpr SymbolPart kIsolatedDanger[] = {solid(ISDNG, "O0 0 8"),
                                                 line(CHWHT, "M-3.6 -3.6 3.6 3.6 M-3.6 3.6 3.6 -3.6", 2.4)};
// Centred one unit below the position, 28 wide and 19.5 high. Its path also serves the two symbols
// that follow, which take it by index, so the oval must remain the first part.
inline constexpr SymbolPart kShoalDanger[] = {dangerLine(DEPVS, "M-14 1 C-14 -12 14 -12 14 1 C14 14 -14 14 -14 1 Z")};
// The empty colour leaves the inside without a tint of its own; otherwise it is the same oval as
// kShoalDanger.
inline constexpr SymbolPart kDeepDanger[] = {dangerLine({}, kShoalDanger[0].path)};
inline constexpr SymbolPart kDryingDanger[] = {dangerLine(DEPIT, kShoalDanger[0].path)};
inline constexpr SymbolPart kSunkenRock[] = {kDangerCircle, line(CHBLK, "M-4 0 4 0 M0 -4 0 4", 1.2)};
// The four dots in the angles of the cross are what sets it apart from the cross of kSunkenRock,
// which has a ring instead.
inline constexpr SymbolPart kRockAwash[] = {line(CHBLK, "M-5 0 5 0 M0 -5 0 5", 1.2),
                                            solid(CHBLK, "O-3 -3 1 O3 -3 1 O-3 3 1 O3 3 1")};
// Three strokes about 60 degrees apart. The slanted ones end at (2.6, 4.4), about 5.1 from the
// centre, to match the level one with 5.
inline constexpr SymbolPart kDryingRock[] = {line(CHBLK, "M-5 0 5 0 M-2.6 -4.4 2.6 4.4 M-2.6 4.4 2.6 -4.4", 1.2)};
inline constexpr SymbolPart kDangerousWreck[] = {kOval, kWreckBars};
inline constexpr SymbolPart kHarmlessWreck[] = {kWreckBars};
// The hull lies tilted on its ground line, with the mast leaning. The white ring comes last to
// keep the position visible on top of them.
inline constexpr SymbolPart kStrandedWreck[] = {solid(CHGRD, "M-8 0 -10 -8 8 0 Z"),
                                                line(CHGRD, "M-11 0 11 0 M-2 -4 1.5 -12", 1.3),
                                                outlined(CHWHT, CHGRD, "O0 0 1.7")};
inline constexpr SymbolPart kObstruction[] = {kDangerCircle};
inline constexpr SymbolPart kDryingObstruction[] = {dangerLine(DEPIT, "O0 0 6")};
// Takes the colours of land and coastline, where kDryingObstruction above has the tint of the
// drying zone.
inline constexpr SymbolPart kDryObstruction[] = {outlined(LANDA, CSTLN, "M-3.5 -3.5 3.5 -3.5 3.5 3.5 -3.5 3.5 Z")};
inline constexpr SymbolPart kFoulGround[] = {line(CHGRD, "M-1 -5 -3 5 M3 -5 1 5 M-4.5 -2 5 -2 M-5 2 4.5 2")};
// A "Q" curve goes only halfway to its control point: from -1 with the control at -6 the crest
// lies at -3.5.
inline constexpr SymbolPart kOverfalls[] = {
    line(CHGRD, "M-9 -1 Q-6 -6 -3 -1 Q0 -6 3 -1 Q6 -6 9 -1 M-6 4 Q-3 -1 0 4 Q3 -1 6 4")};
inline constexpr SymbolPart kKelp[] = {
    line(CHGRD, "M-10 1 Q-5 -3 0 0 Q5 3 10 -1 M-6 -1 -2 -5 M-3 -1 1 4 M2 1 7 -4 M5 1 9 4")};
inline constexpr SymbolPart kSandWaves[] = {line(CHGRD, "M-10 2 -7 2 -5 -2 -3 2 -2 2 0 -2 2 2 3 2 5 -2 7 2 10 2")};
inline constexpr SymbolPart kSpring[] = {line(CHGRD, "M-4 5 4 5 M0 5 0 -2 Q-2 -7 -5 -3 M0 -2 Q2 -7 5 -3")};
inline constexpr SymbolPart kFishStakes[] = {
    line(CHGRD, "M-8 3 8 3 M-8 3 -8 -3 M-4 3 -4 -3 M0 3 0 -3 M4 3 4 -3 M8 3 8 -3")};

// Shore works
inline constexpr SymbolPart kIslet[] = {outlined(LANDA, CSTLN, "O0 0 2.6")};
inline constexpr SymbolPart kPile[] = {solid(CHBLK, "O0 0 2.1")};
inline constexpr SymbolPart kDolphin[] = {outlined(LANDA, CHBLK, "M-3 -3 3 -3 3 3 -3 3 Z")};
inline constexpr SymbolPart kPlatform[] = {line(CHBLK, "M-4.5 -4.5 4.5 -4.5 4.5 4.5 -4.5 4.5 Z", 1.3),
                                           solid(CHBLK, "O0 0 1.3")};
inline constexpr SymbolPart kHulk[] = {outlined(CHBRN, CSTLN, "M-7 -3 3 -3 8 0 3 3 -7 3 Z")};
inline constexpr SymbolPart kGate[] = {line(CSTLN, "O0 0 6 M-3 -3 0 0 -3 3 M1 -3 4 0 1 3")};
inline constexpr SymbolPart kCrane[] = {line(LANDF, "M-3 0 3 0 M0 0 0 -11 M-4 -8 8 -12 8 -7")};
inline constexpr SymbolPart kBerth[] = {line(CHMGD, "O0 0 2.5")};

// Landmarks, in the colour that tells whether they are conspicuous
inline constexpr SymbolPart kFoot = inked("M-7 0 -2 0 M2 0 7 0 O0 0 1.8");
// Centred on the position, with a dot in the middle in place of kFoot.
inline constexpr SymbolPart kLandmark[] = {inked("O0 0 4.5"), inked("O0 0 0.7")};
inline constexpr SymbolPart kTower[] = {inked("M-4.5 0 -2.5 -12 -2.5 -16 2.5 -16 2.5 -12 4.5 0 M-2.5 -12 2.5 -12"),
                                        kFoot};
inline constexpr SymbolPart kChimney[] = {inked("M-3 0 -2 -14 2 -14 3 0 M0 -16 Q3 -20 8 -17"), kFoot};
inline constexpr SymbolPart kMast[] = {inked("M-4 0 0 -16 4 0 M-4 -19 Q-6 -16 -4 -13 M4 -19 Q6 -16 4 -13"), kFoot};
// The pole starts at -2 and not at the origin, to stay out of the ring of kFoot. The same holds
// for kWindmill.
inline constexpr SymbolPart kFlagstaff[] = {inked("M0 -2 0 -16 7 -16 7 -11 0 -11"), kFoot};
inline constexpr SymbolPart kMonument[] = {inked("M-4 0 -2 -12 0 -15 2 -12 4 0 M-3 -5 2.4 -9"), kFoot};
inline constexpr SymbolPart kDome[] = {inked("M-6 0 -6 -4 C-6 -12 6 -12 6 -4 L6 0"), kFoot};
// Seen from above and centred on the position, so it has no kFoot.
inline constexpr SymbolPart kChurch[] = {inked("M0 -6 0 6 M-6 0 6 0 M-2 -6 2 -6 M-2 6 2 6 M-6 -2 -6 2 M6 -2 6 2")};
inline constexpr SymbolPart kWindmill[] = {inked("M0 -2 0 -12 M0 -12 0 -19 M0 -12 6 -8.5 M0 -12 -6 -8.5"), kFoot};
inline constexpr SymbolPart kBuilding[] = {outlined(CHBRN, LANDF, "M-2.5 -2.5 2.5 -2.5 2.5 2.5 -2.5 2.5 Z")};
// A symbol of its own, since outlined() fixes the colours: larger than kBuilding and edged in
// black.
inline constexpr SymbolPart kConspicuousBuilding[] = {outlined(CHBRN, CHBLK, "M-3.5 -3.5 3.5 -3.5 3.5 3.5 -3.5 3.5 Z")};
inline constexpr SymbolPart kTank[] = {outlined(CHBRN, LANDF, "O0 0 3")};
inline constexpr SymbolPart kFort[] = {line(LANDF, "M-6 -6 0 -4 6 -6 4 0 6 6 0 4 -6 6 -4 0 Z")};
inline constexpr SymbolPart kTown[] = {solid(CHBRN, "O0 0 3.5")};
inline constexpr SymbolPart kSummit[] = {line(LANDF, "O0 0 1.6")};
inline constexpr SymbolPart kSurveyPoint[] = {line(LANDF, "M-4.5 3 0 -5 4.5 3 Z O0 0 0.5")};
inline constexpr SymbolPart kTree[] = {line(LANDF, "M-3 4 3 4 M0 4 0 0 O0 -3 3")};
inline constexpr SymbolPart kAeroplane[] = {solid(LANDF, "M0 -8 1 -2 8 2 1 1.5 1 5 3 7 -3 7 -1 5 -1 1.5 -8 2 -1 -2 Z")};

// Areas and services
inline constexpr SymbolPart kAnchor =
    line(CHMGD, "O0 -7.5 1.6 M0 -6 0 8 M-4 -3.5 4 -3.5 M-7 3 Q-5 8 0 8 Q5 8 7 3", 1.2);
inline constexpr SymbolPart kFish = line(CHMGD, "M-9 0 Q-2 -7 6 1 L9 4 9 -4 6 -1 Q-2 7 -9 0");
inline constexpr SymbolPart kSlash = line(CHMGD, "M-8 8 8 -8", 1.2);
inline constexpr SymbolPart kRing = line(CHMGD, "O0 0 8");
inline constexpr SymbolPart kAnchorage[] = {kAnchor};
inline constexpr SymbolPart kAnchorBerth[] = {
    line(CHMGD, "O0 -4 1.1 M0 -3 0 5 M-2.5 -1.5 2.5 -1.5 M-4.5 2 Q-3 5 0 5 Q3 5 4.5 2")};
inline constexpr SymbolPart kNoAnchoring[] = {kAnchor, kSlash};
inline constexpr SymbolPart kNoFishing[] = {kFish, kSlash};
inline constexpr SymbolPart kNoEntry[] = {kRing, line(CHMGD, "M-4.5 0 4.5 0", 2.6)};
// The dot of the exclamation mark is a stroke just 0.1 long, so its size comes from the line width
// of 1.8. Other marks below make their dots in the same way.
inline constexpr SymbolPart kCaution[] = {kRing, line(CHMGD, "M0 -4.5 0 1.5 M0 4.4 0 4.5", 1.8)};
inline constexpr SymbolPart kPrecaution[] = {line(TRFCD, "M-10 7 0 -11 10 7 Z"),
                                             line(TRFCD, "M0 -4.5 0 1 M0 4 0 4.1", 1.8)};
// Takes only the path of kFish and gives it another colour, so that the magenta fish is left to
// the prohibition.
inline constexpr SymbolPart kFishing[] = {line(CHGRD, kFish.path)};
// The two brackets enclose the fish above and below and leave the sides open between -3 and 3.
inline constexpr SymbolPart kMarineFarm[] = {line(CHGRD, kFish.path),
                                             line(CHGRD, "M-11 -3 -11 -7 11 -7 11 -3 M-11 3 -11 7 11 7 11 3")};
inline constexpr SymbolPart kCable[] = {line(CHMGD, "M2 -8 -3 0 3 0 -2 8", 1.3)};
inline constexpr SymbolPart kPipeline[] = {line(CHMGD, "M-9 0 3 0 O6 0 2.5", 1.3)};
inline constexpr SymbolPart kFerry[] = {line(CHMGD, "M-8 -3 4 -3 9 0 4 3 -8 3 Z")};
inline constexpr SymbolPart kPilot[] = {line(CHMGD, "O0 0 8", 1.3), solid(CHMGD, "M0 -7 3.5 0 0 7 -3.5 0 Z")};
inline constexpr SymbolPart kHarbour[] = {kRing, line(CHMGD, "M0 -5 0 5 M-2.5 -2.5 2.5 -2.5 M-4.5 2 Q0 8 4.5 2")};
inline constexpr SymbolPart kMarina[] = {
    kRing, solid(CHMGD, "M0.5 -6 4.5 1.5 0.5 1.5 Z M-0.5 -4 -4 1.5 -0.5 1.5 Z M-5 2.5 5 2.5 3 5 -3 5 Z")};
inline constexpr SymbolPart kStation[] = {outlined(CHWHT, LANDF, "M-4 -4 4 -4 4 4 -4 4 Z"),
                                          line(CHMGD, "M0 0 0 -12 6 -10 0 -8")};
inline constexpr SymbolPart kRescue[] = {solid(CHBLK, "M-7 0 0 -2.5 7 0 0 2.5 Z"), line(CHBLK, "M0 -5 0 5", 1.3)};
inline constexpr SymbolPart kDistanceMark[] = {line(CHMGD, "O0 0 2")};
inline constexpr SymbolPart kRadioPoint[] = {line(TRFCD, "O0 0 4.5", 1.3)};
inline constexpr SymbolPart kTideStation[] = {line(CHGRD, "M0 -8 6 0 0 8 -6 0 Z")};
// Half an arrowhead, to the right of the shaft only, which tells it from the full arrows below.
inline constexpr SymbolPart kVariation[] = {line(CHMGF, "M0 0 0 -18"), solid(CHMGF, "M0 -18 5 -9 0 -9 Z")};

// Directions, pointing north
inline constexpr SymbolPart kTrafficArrow[] = {line(TRFCD, "M0 -24 9 -10 4 -10 4 22 -4 22 -4 -10 -9 -10 Z", 1.2)};
// Looks the same after half a turn, so either of the two opposite directions gives the same
// picture.
inline constexpr SymbolPart kTwoWayArrow[] = {
    line(TRFCD, "M0 -24 9 -10 4 -10 4 10 9 10 0 24 -9 10 -4 10 -4 -10 -9 -10 Z", 1.2)};
inline constexpr SymbolPart kFairwayArrow[] = {line(CHGRD, "M0 -14 0 14 M-4 -8 0 -14 4 -8")};
// Only the head of an arrow, kept between 3 and 13 units ahead, so that the position itself stays
// free.
inline constexpr SymbolPart kCallingPoint[] = {line(TRFCD, "M-4 -3 0 -13 4 -3", 1.3)};
// The two short strokes at the tail lie on one side only, as the feathers of the arrow.
inline constexpr SymbolPart kCurrent[] = {line(CHGRD, "M0 13 0 -13 M-3.5 -7 0 -13 3.5 -7 M0 7 4 11 M0 10 4 14")};

// Notes
inline constexpr SymbolPart kQuestionMark[] = {
    line(CHMGD, "M-3.5 -4 C-3.5 -9.5 4.5 -9 3.7 -4 C3.3 -1.5 0 -1.5 0 2.5 M0 6.4 0 6.5", 1.8)};
// A small question mark to the upper left, beside the feature it casts doubt on. kQuestionMark
// above is larger and stands on the position.
inline constexpr SymbolPart kDoubtful[] = {
    line(CHBLK, "M-15 -9 C-15 -13 -10 -13 -10.3 -9.5 C-10.5 -8 -12.5 -8 -12.5 -5.5 M-12.5 -3 -12.5 -2.9", 1.1)};
// A ring at the position and a leader to a box at the upper right. kDocument has its box at the
// upper left and kDated at the lower left, so that all three can be read on one feature.
inline constexpr SymbolPart kInformation[] = {line(CHMGD, "O0 0 1.5 M1 -1 13 -13 M13 -13 13 -25 25 -25 25 -13 Z"),
                                              line(CHMGD, "M19 -19.5 19 -15.5 M19 -22.4 19 -22.5", 1.6)};
// The path is two literals that the language joins into one. The space at the end of the first is
// needed, or the numbers -19.5 and -15.5 would run together.
inline constexpr SymbolPart kDocument[] = {
    line(CHMGD, "O0 0 1.5 M-1 -1 -13 -13 M-13 -13 -13 -26 -23 -26 -23 -13 Z M-20.5 -22.5 -15.5 -22.5 M-20.5 -19.5 "
                "-15.5 -19.5 M-20.5 -16.5 -15.5 -16.5")};
inline constexpr SymbolPart kDated[] = {
    line(CHMGD, "M-1 1 -10 10 M-10 10 -20 10 -20 21 -10 21 Z O-15.5 17 1.8 M-13.6 12.5 -13.6 19")};

// Patterns
inline constexpr SymbolPart kNoDataDash[] = {line(CHGRF, "M-4 0 4 0")};
inline constexpr SymbolPart kStipple[] = {solid(CHGRD, "O0 0 0.8")};
// Without stagger and at a spacing of 20, the corners of neighbouring diamonds meet and form a
// lattice.
inline constexpr SymbolPart kShallowLattice[] = {line(DEPCN, "M-10 0 0 -10 10 0 0 10 Z", 0.5)};
inline constexpr SymbolPart kOverscaleBar[] = {line(CHGRF, "M0 -12 0 12", 0.6)};
inline constexpr SymbolPart kFoulCross[] = {line(CHGRD, "M-2 -2 2 2 M-2 2 2 -2", 0.8)};
inline constexpr SymbolPart kMarsh[] = {line(LANDF, "M-5 2 5 2 M0 2 0 -3 M-2 2 -4 -2 M2 2 4 -2", 0.8)};
// Stands on its point, so the rows of dots inside get shorter downwards. Together with
// kConfidenceBar it carries a scale in which each step loses a dot: 6, 5 and 4 in the triangle,
// then 3 and 2 in the bar.
inline constexpr SymbolPart kConfidenceTriangle = line(CHGRF, "M-18 -10 18 -10 0 15 Z");
inline constexpr SymbolPart kConfidenceBar =
    line(CHGRF, "M-14 -6 14 -6 C21 -6 21 6 14 6 L-14 6 C-21 6 -21 -6 -14 -6 Z");
inline constexpr SymbolPart kConfidenceA1[] = {kConfidenceTriangle,
                                               solid(CHGRF, "O-8 -6 2 O0 -6 2 O8 -6 2 O-4 0 2 O4 0 2 O0 6 2")};
inline constexpr SymbolPart kConfidenceA2[] = {kConfidenceTriangle,
                                               solid(CHGRF, "O-8 -6 2 O0 -6 2 O8 -6 2 O-4 0 2 O4 0 2")};
inline constexpr SymbolPart kConfidenceB[] = {kConfidenceTriangle, solid(CHGRF, "O-8 -6 2 O0 -6 2 O8 -6 2 O0 3 2")};
inline constexpr SymbolPart kConfidenceC[] = {kConfidenceBar, solid(CHGRF, "O-9 0 2 O0 0 2 O9 0 2")};
inline constexpr SymbolPart kConfidenceD[] = {kConfidenceBar, solid(CHGRF, "O-5 0 2 O5 0 2")};
// A letter U in place of dots, so that it cannot be taken for a step of the scale.
inline constexpr SymbolPart kConfidenceUnassessed[] = {kConfidenceBar,
                                                       line(CHGRF, "M-3 -3.5 -3 1 C-3 5 3 5 3 1 L3 -3.5")};

} // namespace host::portrayal::symbols
