// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class BackupModel : public QObject
{
    Q_OBJECT

public:
    explicit BackupModel(QObject *parent = nullptr) : QObject(parent) {}
    // Does nothing, so it may be called at any time and repeatedly.
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
