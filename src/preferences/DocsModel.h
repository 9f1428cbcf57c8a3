#pragma once

#include "core/TableModel.h"

namespace qorvanta::ecs::gui {

struct GuideChapter {
    QString title;
    QString markdown;
};

/// The chapters of the operator's guide, which is built in from docs/operator-guide.md. GUI thread.
class DocsModel : public TableModel<GuideChapter>
{
    Q_OBJECT

public:
    explicit DocsModel(QObject *parent = nullptr);
};

} // namespace qorvanta::ecs::gui
