#pragma once

#include "platform/engine/SencRecords.h"

#include <QCoreApplication>

#include <functional>
#include <optional>

namespace qorvanta::ecs::gui {

bool isInstallationResultError(InstallationResult result);

/// The results of one operation in the operator's words: the lines for the journal, and a summary for the panel.
class InstallationMessages
{
    Q_DECLARE_TR_FUNCTIONS(qorvanta::ecs::gui::SencWidgetModel)

public:
    /// Gives the edition in which a cell is installed.
    using EditionLookup = std::function<std::optional<int>(const QString &cellName)>;

    static InstallationMessages ofChartInstallation(const QString &dataSet, const ChartInstallationResults &results,
                                                    const EditionLookup &expectedEdition);
    static InstallationMessages ofChartDeletion(const QString &dataSet, const ChartInstallationResults &results);
    /// The dates in the pattern given, since this is made on the pool.
    static InstallationMessages ofPermitInstallation(const PermitInstallationResults &results,
                                                     const QString &dateFormat);
    static InstallationMessages ofPermitDeletion(const PermitInstallationResults &results);
    static InstallationMessages ofCertificateInstallation(const SACertInstallationResults &results);
    static InstallationMessages ofCertificateDeletion(const SACertInstallationResults &results);

    bool hasProblems() const { return m_warnings || m_errors; }

    QStringList lines;
    QString summary; ///< empty when the page reports the outcome itself

private:
    static QString getInstallationMessageText(bool warnings, bool errors);
    /// A blank and the text of the code; empty for a code without one.
    static QString resultText(InstallationResult result, const QString &cellName = {});

    void addCell(const CellInstallationResult &cell, const EditionLookup &expectedEdition);
    /// Counts an error or else a warning, and passes on which it was.
    bool countProblem(bool isError);
    /// Shows each line as one: the names that the lines quote came with the charts, permits and certificates.
    InstallationMessages &cleaned();
    InstallationMessages &summarised();

    bool m_warnings = false;
    bool m_errors = false;
};

} // namespace qorvanta::ecs::gui
