/*
 * Holds the shapes of navigational aids as constant data, built from small parts. A path is in
 * symbol units with the charted position at the origin, x to the right and y downwards, so what
 * stands up has negative y; "O" takes a centre and a radius. Parts made by body() name no colour
 * here, while the others fix theirs. Being inline, each array is one object with one address
 * throughout the program, which matters because Sprites uses that address to recognise a symbol.
 */
#pragma once

#include "host/engine/portrayal/symbols/Symbol.h"

/// The symbols of buoys, beacons, lights and their equipment.
namespace host::portrayal::symbols {

using enum Colour;

// Buoys as on a paper chart
inline constexpr SymbolPart kWaterline = line(CHBLK, "M-9 0 9 0");
// Shows where the aid really is, as the bodies stand above the origin. It comes last in each
// symbol so that its white disc lies over body and waterline.
inline constexpr SymbolPart kPosition = outlined(CHWHT, CHBLK, "O0 0 1.8");
// The simplified shapes lie around the position instead of standing on it, so a dot is enough to
// mark it.
inline constexpr SymbolPart kCentreDot = solid(CHBLK, "O0 0 1.2");
inline constexpr SymbolPart kConicalBuoy[] = {body("M-7 0 Q-5 -9 0 -14 Q5 -9 7 0 Z"), kWaterline, kPosition};
inline constexpr SymbolPart kCanBuoy[] = {body("M-6 0 -6 -11 6 -11 6 0 Z"), kWaterline, kPosition};
inline constexpr SymbolPart kSphericalBuoy[] = {body("M-6 0 C-10 -8 -4 -12 0 -12 C4 -12 10 -8 6 0 Z"), kWaterline,
                                                kPosition};
inline constexpr SymbolPart kPillarBuoy[] = {body("M-7 0 -4 -5 -2.3 -17 2.3 -17 4 -5 7 0 Z"), kWaterline, kPosition};
inline constexpr SymbolPart kSparBuoy[] = {body("M-2.2 0 -2.2 -18 2.2 -18 2.2 0 Z"), line(CHBLK, "M-6 0 6 0"),
                                           kPosition};
inline constexpr SymbolPart kBarrelBuoy[] = {body("M-7 0 C-10 -4 -8 -9 -5 -9 L5 -9 C8 -9 10 -4 7 0 Z"),
                                             line(CHBLK, "M-5 -9 Q-1 -5 -4 0"), kWaterline, kPosition};
// The body reaches 10 units to each side, so kWaterline with its 9 would not show beyond it.
inline constexpr SymbolPart kSuperBuoy[] = {body("M-10 0 -7 -8 7 -8 10 0 Z"), line(CHBLK, "M-12 0 12 0"), kPosition};
// White whatever the colour of the buoy, as outlined() fixes the fill. The curve rises to three
// quarters of its control points, 6.75, and the ring begins just above that at 7.
inline constexpr SymbolPart kMooringBuoy[] = {outlined(CHWHT, CHBLK, "M-6 0 C-7 -9 7 -9 6 0 Z"), line(CHBLK, "O0 -9 2"),
                                              kWaterline, kPosition};
inline constexpr SymbolPart kLightVessel[] = {body("M-8 0 -11 -7 Q0 -3 11 -7 L8 0 Z"),
                                              line(CHBLK, "M0 -5 0 -14 M-3 -11 3 -11", 1.5), kWaterline, kPosition};

// Beacons as on a paper chart
inline constexpr SymbolPart kGround = line(CHBLK, "M-6 0 6 0");
// The narrow beacons stand on kGround. Those with a foot 6 units to each side take the longer
// kWaterline, since kGround would end level with them.
inline constexpr SymbolPart kStakeBeacon[] = {body("M-1.5 0 -1.5 -12 1.5 -12 1.5 0 Z"), kGround, kPosition};
inline constexpr SymbolPart kPileBeacon[] = {body("M-2.5 0 -2.5 -13 2.5 -13 2.5 0 Z"), kGround, kPosition};
inline constexpr SymbolPart kTowerBeacon[] = {body("M-6 0 -4 -14 4 -14 6 0 Z"), kWaterline, kPosition};
// The braces meet the sides at a height of 8, where the half width is 6 - 3 * 8 / 15 = 4.4.
// Whoever changes the outline must work out these points again.
inline constexpr SymbolPart kLatticeBeacon[] = {body("M-6 0 -3 -15 3 -15 6 0 Z"),
                                                line(CHBLK, "M-6 0 4.4 -8 -3 -15 M6 0 -4.4 -8 3 -15", 0.7), kWaterline,
                                                kPosition};
// Three stones of radius 3.2 whose centres lie at least 6.6 apart, so that they do not touch.
inline constexpr SymbolPart kCairnBeacon[] = {body("O-3.5 -3.5 3.2 O3.5 -3.5 3.2 O0 -9.2 3.2"), kWaterline, kPosition};

// Simplified buoys and beacons
inline constexpr SymbolPart kSimpleCone[] = {body("M-7 5 6 5 4 -9 Z"), kCentreDot};
inline constexpr SymbolPart kSimpleCan[] = {body("M-8 4.5 -3 -4.5 8 -4.5 3 4.5 Z"), kCentreDot};
inline constexpr SymbolPart kSimpleRound[] = {body("O0 0 5.5"), kCentreDot};
inline constexpr SymbolPart kSimpleBeacon[] = {body("M-3.5 -8 3.5 -8 3.5 8 -3.5 8 Z"), kCentreDot};
// Two red balls with a gap of 1.4 between them. This and the four shapes that follow have their
// colours fixed, unlike the simplified shapes above.
inline constexpr SymbolPart kSimpleIsolatedDanger[] = {outlined(CHRED, CHBLK, "O0 -4.5 3.8 O0 4.5 3.8")};
// The four differ only in where their triangles point: both up for north, base to base for east,
// both down for south and point to point for west.
inline constexpr SymbolPart kSimpleNorth[] = {outlined(CHYLW, CHBLK, "M-5.5 -1 0 -10 5.5 -1 Z M-5.5 10 0 1 5.5 10 Z")};
inline constexpr SymbolPart kSimpleEast[] = {outlined(CHYLW, CHBLK, "M-5.5 -1 0 -10 5.5 -1 Z M-5.5 1 0 10 5.5 1 Z")};
inline constexpr SymbolPart kSimpleSouth[] = {outlined(CHYLW, CHBLK, "M-5.5 -10 0 -1 5.5 -10 Z M-5.5 1 0 10 5.5 1 Z")};
inline constexpr SymbolPart kSimpleWest[] = {outlined(CHYLW, CHBLK, "M-5.5 -10 0 -1 5.5 -10 Z M-5.5 10 0 1 5.5 10 Z")};

// Topmarks and daymarks, standing on the origin
inline constexpr SymbolPart kTopConeUp[] = {body("M-4.5 -1 0 -9 4.5 -1 Z")};
inline constexpr SymbolPart kTopConeDown[] = {body("M-4.5 -9 0 -1 4.5 -9 Z")};
inline constexpr SymbolPart kTopConesUp[] = {body("M-4 -1 0 -7 4 -1 Z M-4 -8 0 -14 4 -8 Z")};
inline constexpr SymbolPart kTopConesDown[] = {body("M-4 -7 0 -1 4 -7 Z M-4 -14 0 -8 4 -14 Z")};
inline constexpr SymbolPart kTopConesPointToPoint[] = {body("M-4 -1 0 -7 4 -1 Z M-4 -14 0 -8 4 -14 Z")};
inline constexpr SymbolPart kTopConesBaseToBase[] = {body("M-4 -7 0 -1 4 -7 Z M-4 -8.5 0 -14.5 4 -8.5 Z")};
inline constexpr SymbolPart kTopSphere[] = {body("O0 -4.5 3.5")};
inline constexpr SymbolPart kTopSpheres[] = {body("O0 -4 3 O0 -11 3")};
inline constexpr SymbolPart kTopCan[] = {body("M-3 -1 -3 -9 3 -9 3 -1 Z")};
inline constexpr SymbolPart kTopSquare[] = {body("M-4 -1 -4 -9 4 -9 4 -1 Z")};
inline constexpr SymbolPart kTopBoard[] = {body("M-5 -1 -5 -7 5 -7 5 -1 Z")};
inline constexpr SymbolPart kTopRhombus[] = {body("M0 0 -5 -5 0 -10 5 -5 Z")};
inline constexpr SymbolPart kTopTrapezium[] = {body("M-5 -1 -3 -8 3 -8 5 -1 Z")};
// Drawn as an outline of twelve corners and not as two strokes, so that it has an inside to be
// coloured. The cross and the tee below are strokes and stay black.
inline constexpr SymbolPart kTopSaltire[] = {
    body("M-3 0 -4.5 -1.5 -1.5 -4.5 -4.5 -7.5 -3 -9 0 -6 3 -9 4.5 -7.5 1.5 -4.5 4.5 -1.5 3 0 0 -3 Z")};
inline constexpr SymbolPart kTopCross[] = {line(CHBLK, "M0 0 0 -10 M-4 -6 4 -6", 1.6)};
inline constexpr SymbolPart kTopTee[] = {line(CHBLK, "M0 0 0 -8 M-4 -8 4 -8", 1.6)};
inline constexpr SymbolPart kTopBesomUp[] = {line(CHBLK, "M-4 -1 0 -8 4 -1 M0 0 0 -8")};
inline constexpr SymbolPart kTopBesomDown[] = {line(CHBLK, "M-4 -8 0 -1 4 -8 M0 0 0 -8")};
inline constexpr SymbolPart kTopFlag[] = {body("M0 0 0 -10 7 -10 7 -5 0 -5 Z")};

// Lights and signals. The flare points north and is turned into place.
inline constexpr SymbolPart kFlare[] = {
    {.path = "M0 -3 L-3.6 -17 C-4.8 -23.5 4.8 -23.5 3.6 -17 Z", .line = CHGRD, .width = 0.7, .painted = true}};
inline constexpr SymbolPart kLightStar[] = {
    solid(CHBLK, "M0 -6 1.5 -2 5.7 -1.9 2.4 0.8 3.5 4.9 0 2.5 -3.5 4.9 -2.4 0.8 -5.7 -1.9 -1.5 -2 Z")};
// Three arcs to the lower left, clear of a body that stands above the origin.
inline constexpr SymbolPart kFogSignal[] = {
    line(CHMGD, "M-9 2 Q-8 6 -4 8 M-12.5 3 Q-11 9 -5.5 11.5 M-16 4 Q-14 12 -7 15")};
// Its radius of 13 exceeds the 11 of kRadioStation, so both rings can be told apart around one
// position.
inline constexpr SymbolPart kRadarBeacon[] = {{.path = "O0 0 13", .line = CHMGD, .width = 1.4, .dotted = true}};
inline constexpr SymbolPart kRadioStation[] = {line(CHMGD, "O0 0 11")};
inline constexpr SymbolPart kRadarReflector[] = {
    line(CHMGD, "O0 0 4 M0 -4 0 -8 M0 4 0 8 M4 0 8 0 M-4 0 -8 0 M3 3 6 6 M-3 3 -6 6 M3 -3 6 -6 M-3 -3 -6 -6")};
// Set off to the upper right, so that it stands beside the mark and not across it.
inline constexpr SymbolPart kRetroReflector[] = {line(CHMGD, "M11 -12 7 -12 7 -4 11 -4 M7 -8 11 -8")};

} // namespace host::portrayal::symbols
