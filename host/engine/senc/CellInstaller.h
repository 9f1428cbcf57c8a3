#pragma once

#include "host/engine/chart/ChartLibrary.h"
#include "host/engine/chart/FileIdentity.h"
#include "host/engine/senc/ChartSource.h"

#include <map>

namespace host {

class Licences;

/// Checks the offered files of one cell and installs what is new in them: the base and the updates that follow on it
/// soundly, up to the first that cannot be applied, which is named with every one after it; nothing changes when
/// nothing new is left. Blocks; any thread.
class CellInstaller
{
public:
    CellInstaller(ChartLibrary &library, Licences &licences, QString dataSet, const QString &cellName);

    /// To be called once. Adds the cell's result, and the reason for a failure.
    void install(const OfferedCell &offer, ChartInstallationResults &results);

private:
    struct CheckedFile {
        QString path;
        FileIdentity identity;
        bool encrypted = false;
        int number = 0;                            ///< as its name gives it
        std::optional<UnappliedUpdate> fault = {}; ///< of an update that cannot be applied whatever comes before it
    };

    // Each step gives false once the result is settled.
    bool checkFiles(const OfferedCell &offer);
    bool check(const OfferedFile &file);
    /// Whether this system holds what opens the cell's protected files.
    bool canDecrypt(const OfferedFile &file);
    /// Authenticates and decrypts a protected file in place: ChartInstalled, or the scheme's refusal of that file.
    InstallationResult decrypt(const OfferedFile &file, QByteArray &bytes);
    bool chooseBase();
    bool chooseUpdates();
    bool checkPermit();
    bool store();
    bool settle(InstallationResult result, const QString &reason = {});
    void concern(const FileIdentity &file);
    void leaveOut(const CheckedFile &file, UnappliedUpdate update);
    /// The scheme's refusal where it refused the file, else what its fault gives.
    InstallationResult resultOf(const UnappliedUpdate &update) const;
    /// Adds the update files that the library did not apply either, and names them all in the result.
    void nameUnapplied(const std::vector<UnappliedUpdate> &unappliedInLibrary);

    ChartLibrary &m_library;
    Licences &m_licences;
    const QString m_dataSet;
    const CellRecordPtr m_installed;

    std::vector<CheckedFile> m_bases;
    std::vector<CheckedFile> m_updates;

    // The cell as it is to be.
    CellSource m_source;
    CellState m_state;
    int m_edition = 0;
    QStringList m_newUpdates;
    QDate m_newestIssue; ///< of the files to be installed
    bool m_hasNewBase = false;

    /// Offered update files that are not applied, and where they lie.
    std::vector<std::pair<QString, UnappliedUpdate>> m_unapplied;
    /// Offered update files that the scheme refused, by name, with its message.
    std::map<QString, InstallationResult> m_refusedWith;

    CellInstallationResult m_result;
    std::vector<CellInstallationResult> m_unappliedResults;
    std::optional<InstallationResult> m_warning; ///< for a cell that is installed all the same
    QString m_reason;
    QStringList m_notes; ///< of the warnings
};

} // namespace host
