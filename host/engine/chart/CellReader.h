#pragma once

#include "host/engine/chart/Cell.h"
#include "host/engine/chart/FileIdentity.h"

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

/// An update file beside a base that is not applied, and why.
struct UnappliedUpdate {
    enum class Fault { OutOfSequence, WrongEdition, Damaged };

    QString fileName;
    int number = 0;  ///< as its name gives it
    int edition = 0; ///< that it holds; 0 when that cannot be told
    Fault fault = Fault::Damaged;
    QString reason; ///< a sentence for the operator that names the file
};

/// Why an update file, which holds `update`, cannot follow on update `after` of the cell `cellName` of that edition,
/// by its number and edition; nothing when it can. A cancellation belongs to any edition.
std::optional<UnappliedUpdate> sequenceFaultOf(const FileIdentity &update, const QString &path, const QString &cellName,
                                               int edition, int after);

/// An update file that is not applied, as the one named before it is not.
UnappliedUpdate unappliedAfter(const QString &path, int edition, const QString &stoppedFileName);

struct CellReading {
    CellPtr cell;  ///< null on failure
    QString error; ///< a sentence for the operator
    /// Those up to the last update asked for, and those past it that would not follow on it, in the order of their
    /// numbers: the first that cannot be applied and every one after it.
    std::vector<UnappliedUpdate> unapplied = {};
    QStringList warnings = {}; ///< of faults that were read past, a sentence each
};

/// Reads a cell and applies its updates. A damaged file or a gap in the updates fails the whole cell.
/// Blocks; any thread.
CellReading readCell(const CellSource &source, const FileReader &reader = readPlainFile);

/// Reads a cell with its updates up to the first that cannot be applied, which never takes the base or the updates
/// before it along; it and those after it are named. Only a base that cannot be read fails. Blocks; any thread.
CellReading readCellToLastGoodUpdate(const CellSource &source, const FileReader &reader = readPlainFile);

/// Why a cell cannot be read, as readCell would tell, from its files alone: those that are missing, cut short,
/// damaged or out of turn. Nothing when they look sound, though what they hold may still fail. Given `unapplied`, only
/// the base counts, and the update files that cannot be applied, up to the last asked for and past it, go there.
/// `warnings` are those that a reading would give. Blocks; any thread.
QString faultOfFiles(const CellSource &source, const FileReader &reader = readPlainFile,
                     std::vector<UnappliedUpdate> *unapplied = nullptr, QStringList *warnings = nullptr);

bool isUpdateFileOf(const QString &path, const QString &cellName);
/// The update files that lie beside a base file, by ascending number.
QStringList updateFilesOf(const QString &basePath);

} // namespace host
