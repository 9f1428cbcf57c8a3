// SKELETON
#pragma once

#include "preferences/ShortcutBrixHandlersBuilder.h"
#include <QObject>
#include <QWindow>

namespace qorvanta::ecs::gui {

class ShortcutsManager : public QObject
{
    Q_OBJECT

public:
    // Of the arguments only the parent is kept, and as a QObject parent it deletes this object.
    ShortcutsManager(const QString &, std::shared_ptr<ShortcutBrixHandlersBuilder>, QObject *parent) : QObject(parent)
    {}
    // Gives true whatever the window is, null included.
    bool initialize(QWindow *) { return true; }
    void setActive(bool) {}
};

} // namespace qorvanta::ecs::gui
