/*
 * Builds one-area cells, writes them under `source` and installs them into a library kept under
 * `library`, both in one temporary folder.
 */
#pragma once

#include "host/demo/charts/s57/CellBuilder.h"
#include "host/engine/chart/ChartLibrary.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

/// A library in a temporary folder, and small cells to put into it.
class SmallCharts : public testing::Test
{
protected:
    /// A cell that is one depth area.
    static host::demo::CellBuilder sea(const char *name, int scale, const host::demo::Path &extent, int depthM)
    {
        host::demo::CellBuilder cell({.name = name, .scale = scale});
        cell.coverage(extent);
        // A depthM of 10 gives the range 10 to 15.
        cell.area("DEPARE", extent, {{"DRVAL1", depthM}, {"DRVAL2", depthM + 5}});
        return cell;
    }

    QString write(const host::demo::CellBuilder &cell) const
    {
        return QString::fromStdString(cell.write(folder.filePath("source").toStdString()).string());
    }

    host::CellRecordPtr install(const host::demo::CellBuilder &cell)
    {
        const host::CellInstallation result = library->installCell("Test", {write(cell)});
        // Not fatal: after an error the test goes on with whatever record the result holds.
        EXPECT_EQ(result.error, "");
        return result.record;
    }

    // Opens the same folder again, so the new library starts from what the old one left on disk.
    void restart(size_t cacheBytes = host::ChartLibrary::kDefaultCacheBytes)
    {
        library.reset();
        library.emplace(folder.filePath("library"), cacheBytes);
    }

    // Must stay declared before the library, whose initialiser uses its path and which has to be
    // destroyed first.
    QTemporaryDir folder;
    std::optional<host::ChartLibrary> library{folder.filePath("library")};
};
