// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class CommonModel : public QObject
{
    Q_OBJECT

public:
    explicit CommonModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
