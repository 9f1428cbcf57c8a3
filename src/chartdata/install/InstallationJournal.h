#pragma once

#include <QStringList>

#include <string>

namespace qorvanta::ecs::gui {

/// The kind of operation that a journal record describes. The values are stored.
enum InstallActions : int {
    INSTALL_CHARTS = 0,
    DELETE_CHARTS = 1,
    INSTALL_PERMITS = 3,
    DELETE_PERMITS = 4,
    INSTALL_SA_CERTIFICATE = 5,
    DELETE_SA_CERTIFICATE = 6,
    REJECT_UPDATE = 7,
};

/// Writes the lines of one operation as one record of the logbook. Any thread.
void writeInstallationResultToLogbook(InstallActions action, const QStringList &lines);

/// The lines in the text of such a record.
QStringList installationLinesOf(const std::string &text);

} // namespace qorvanta::ecs::gui
