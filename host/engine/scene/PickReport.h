#pragma once

#include "host/engine/chart/ChartSnapshot.h"
#include "platform/engine/ObjectInspectorInfo.h"

namespace host {

/// A feature and its slaves in the operator's words. `cellFolder` holds the text and picture files that it names.
ObjectInspectorFeature describeFeature(const FeatureRef &feature, const QString &cellFolder);

/// The path of a file that a cell names, whatever its letter case; empty unless it is a file inside the cell's folder.
QString cellFilePath(const QString &cellFolder, const QString &fileName);

} // namespace host
