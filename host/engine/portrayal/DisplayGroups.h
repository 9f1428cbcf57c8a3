#pragma once

#include <QSet>
#include <QString>

#include <vector>

struct DisplayGroupsTree;

namespace host {

class PortrayalSettings;

/// The values of the display parameter Mode.
enum class DisplayCategory { Base, Standard, Full };

/// Groups that the scene's layers obey.
inline const QString kEventMarksGroup = QStringLiteral("layer_Eventmarks");
inline const QString kMarinersNotesGroup = QStringLiteral("texts.50");
inline const QString kLegBearingGroup = QStringLiteral("texts.51");

/// The trees Standard, Other and Text, with the visibilities of the settings.
std::vector<DisplayGroupsTree> displayGroupsTrees(const PortrayalSettings &settings);
bool isDisplayGroup(const QString &id);
QSet<QString> groupsHiddenIn(DisplayCategory category);

} // namespace host
