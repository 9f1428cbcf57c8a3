#pragma once

#include "core/TableModel.h"
#include "preferences/shortcuts/ShortcutHandler.h"

namespace qorvanta::ecs::gui {

class ShortcutsManager;

/// The actions and their keys, for the operator to look up. GUI thread.
class ShortcutsModel : public TableModel<ShortcutHandler>
{
    Q_OBJECT

public:
    explicit ShortcutsModel(QObject *parent = nullptr);

    /// Without a manager the table stays empty.
    void initialize(const ShortcutsManager *manager);
};

} // namespace qorvanta::ecs::gui
