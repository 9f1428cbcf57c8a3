/*
 * Builds the S-57 cell that the chart fuzzers take their seeds from. What is added before
 * beginUpdate() belongs to the base cell, what follows to its first update, which adds one
 * feature, modifies another and removes a third.
 */
#pragma once

#include "host/demo/charts/s57/CellBuilder.h"

namespace fuzz {

/// A small cell with one feature of each kind that has rules of its own, and an update of each kind of record.
inline host::demo::CellBuilder harbourCell()
{
    using host::demo::box;
    host::demo::CellBuilder cell({.name = "AA5HARBR", .scale = 20000});
    cell.coverage(box(10, 20, 10.02, 20.02));
    // The hole has the outline of the land area below, so that water and land meet without
    // overlapping.
    cell.area("DEPARE", box(10, 20, 10.02, 20.02), {{"DRVAL1", 5}, {"DRVAL2", 20}},
              {box(10.001, 20.001, 10.004, 20.004)});
    cell.area("LNDARE", box(10.001, 20.001, 10.004, 20.004), {{"OBJNAM", "Holm"}});
    cell.area("RESARE", box(10.012, 20.012, 10.018, 20.018), {{"RESTRN", "1,7"}, {"TXTDSC", "NOTE.TXT"}});
    cell.line("DEPCNT", {{10, 20.01}, {10.01, 20.011}, {10.02, 20.01}}, {{"VALDCO", 10}});
    cell.line("CBLSUB", {{10.005, 20}, {10.006, 20.01}, {10.005, 20.02}});
    cell.line("RECTRC", {{10.008, 20}, {10.008, 20.02}}, {{"ORIENT", 90.0}, {"TRAFIC", 1}});
    cell.soundings({{{10.01, 20.005}, 7.5}, {{10.011, 20.006}, 31}});
    const auto buoy = cell.point("BOYLAT", {10.01, 20.01}, {{"BOYSHP", 2}, {"COLOUR", "3,1"}});
    cell.attach(buoy,
                cell.point("LIGHTS", {10.01, 20.01},
                           {{"COLOUR", "3"}, {"SECTR1", 10.0}, {"SECTR2", 80.0}, {"VALNMR", 5.0}, {"LITCHR", 2}}));
    // The cell fuzzer looks for this 2.5 in the base file's bytes to make its second seed; with
    // another value that seed would equal the first.
    const auto wreck = cell.point("WRECKS", {10.015, 20.005}, {{"VALSOU", 2.5}});
    const auto rock = cell.point("UWTROC", {10.016, 20.006});
    cell.textFile("NOTE.TXT", "No anchoring.");

    cell.beginUpdate("20260201");
    cell.area("OBSTRN", box(10.006, 20.014, 10.007, 20.015), {{"VALSOU", 1.5}});
    cell.modify(wreck, {{"OBJNAM", "Petrel"}});
    cell.remove(rock);
    return cell;
}

} // namespace fuzz
