#pragma once

#include "host/engine/chart/CellReader.h"

#include <QMap>

#include <optional>

namespace host {

/// Reads a cell in a program of its own, halcyra-read-cell beside this one, so that a reading that would stop the
/// program stops only that one. For a cell whose last reading never ended with no fault heard, as after a kill or a
/// loss of power: only what fails there is at fault. Blocks; any thread.
class ApartReader
{
public:
    static constexpr int kLongestReadingMs = 60'000;
    /// The program's exit code where another program sends it a fault's signal, as a watchdog does to one that it
    /// takes to hang: that tells nothing of the cell.
    static constexpr int kStoppedFromOutside = 3;

    /// The program beside the running one, given no other.
    explicit ApartReader(QString program = {}, int longestReadingMs = kLongestReadingMs);

    /// Why the reading failed there: the program stopped or did not end in time. Nothing once the reading ended,
    /// whether the cell was read or refused with a reason, nor where no reading could be made there, as the program
    /// cannot be found or started, ends with an exit code of its own or is ended from outside by a signal that no
    /// fault of its own raised: none of that is the cell's fault. The files are read here with `reader` and handed
    /// over, so that one that must be decrypted is read as the program reads it.
    QString faultOf(const CellSource &source, const FileReader &reader) const;

    QString program() const { return m_program; }

private:
    QString m_program;
    int m_longestReadingMs;
};

/// The files of a cell as the program hands them to the one that reads apart, by path, and back.
QByteArray packCellFiles(const QMap<QString, QByteArray> &files);
std::optional<QMap<QString, QByteArray>> unpackCellFiles(const QByteArray &packed);

} // namespace host
