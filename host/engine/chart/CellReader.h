#pragma once

#include "host/engine/chart/Cell.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace host {

/// Where a cell's files are and how much of them counts.
struct CellSource {
    static constexpr int kAllUpdates = 999;

    QString path; ///< of the base file (.000); the updates lie beside it
    int lastUpdate = kAllUpdates;
    bool encrypted = false; ///< for the FileReader to act on

    bool operator==(const CellSource &) const = default;
};

/// Gives the plain S-57 bytes of a base or update file of a cell, or nothing and a reason. Called on any thread.
using FileReader =
    std::function<std::optional<QByteArray>(const CellSource &source, const QString &path, QString &error)>;

std::optional<QByteArray> readPlainFile(const CellSource &source, const QString &path, QString &error);

struct CellReading {
    CellPtr cell;              ///< null on failure
    QString error;             ///< a sentence for the operator
    QStringList warnings = {}; ///< of faults that were read past, a sentence each
};

/// Reads a cell and applies its updates. A damaged file or a gap in the updates fails the whole cell.
/// Blocks; any thread.
CellReading readCell(const CellSource &source, const FileReader &reader = readPlainFile);

/// Why a cell cannot be read, as readCell would tell, from its files alone: those that are missing, cut short,
/// damaged or out of turn. Nothing when they look sound, though what they hold may still fail. Blocks; any thread.
QString faultOfFiles(const CellSource &source, const FileReader &reader = readPlainFile);

bool isUpdateFileOf(const QString &path, const QString &cellName);
/// The update files that lie beside a base file, by ascending number.
QStringList updateFilesOf(const QString &basePath);

} // namespace host
