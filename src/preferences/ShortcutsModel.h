// SKELETON
#pragma once

#include "preferences/ShortcutsManager.h"
#include <QObject>

namespace qorvanta::ecs::gui {

class ShortcutsModel : public QObject
{
    Q_OBJECT

public:
    explicit ShortcutsModel(QObject *parent = nullptr) : QObject(parent) {}
    // The manager is not kept, so this call puts no demand on how long it lives.
    void initialize(ShortcutsManager *) {}
};

} // namespace qorvanta::ecs::gui
