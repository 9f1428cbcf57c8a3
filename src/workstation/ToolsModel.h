#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

/// Holds the context name "ToolsModel" for service tools, of which this edition has none.
class ToolsModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

} // namespace qorvanta::ecs::gui
