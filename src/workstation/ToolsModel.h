// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class ToolsModel : public QObject
{
    Q_OBJECT

public:
    explicit ToolsModel(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace qorvanta::ecs::gui
