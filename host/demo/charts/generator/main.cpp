// Writes the demo coast as an S-57 exchange set into the folder given on the command line.

#include "host/demo/charts/generator/Sheet.h"
#include "host/demo/charts/s57/ExchangeSet.h"

#include <iostream>
#include <string_view>

using namespace host::demo;

namespace {

// The sheet and its survey live only for this call; the finished cell is copied out of it.
CellBuilder chart(const SheetPlan &plan)
{
    Sheet sheet(plan);
    // Soundings come last, to fill the room that the symbols leave.
    for (const auto step :
         {chartLandAndWater, chartTown, chartAids, chartDangers, chartAreas, chartNames, chartSoundings})
        step(sheet);
    return sheet.cell;
}

} // namespace

// The handler spans the whole body, so a standard exception from any step below ends in its
// message and exit code 1; wrong usage gives 2.
int main(int argc, char **argv)
try {
    // A leading dash is taken for an option and refused as a folder name; of these, just --help
    // exits with 0.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: " << argv[0] << " ENC_ROOT\n";
        return argc == 2 && std::string_view(argv[1]) == "--help" ? 0 : 2;
    }
    const SheetPlan approach{.header = {.name = "AA4MERRA", .scale = 45000, .title = "Approaches to Port Merrow"},
                             .southWest = {-18000, -13500},
                             .northEast = {18000, 9000},
                             .surveyStepM = 65,
                             .contoursM = {0, 5, 10, 20, 30, 50},
                             .isDetailed = false};
    const SheetPlan harbour{.header = {.name = "AA5MERRH", .scale = 12000, .title = "Port Merrow and Merrow Sound"},
                            .southWest = {-7800, -5300},
                            .northEast = {5600, 4400},
                            .surveyStepM = 20,
                            .contoursM = {0, 2, 5, 10, 15, 20, 30, 50},
                            .isDetailed = true};
    // Both charts are finished before writing begins, so an error while building one leaves the
    // folder untouched.
    writeExchangeSet(argv[1], {chart(approach), chart(harbour)});
    return 0;
} catch (const std::exception &error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return 1;
}
