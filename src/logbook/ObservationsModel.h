#pragma once

#include "logbook/LOPsModel.h"
#include "logbook/LogbookBaseModel.h"

namespace qorvanta::ecs::gui {

/// The logbook's manual position fixes.
class ObservationsModel : public LogbookTable<LogRecordManualObservation>
{
    Q_OBJECT

public:
    explicit ObservationsModel(QObject *parent = nullptr);

public slots:
    void setObjectsVisibility(bool visible) override { changeObjectsVisibility(visible); }
    /// Puts the row's lines of position into their model.
    bool loadLOPs(int row);
    void clear();
    qorvanta::ecs::gui::LOPsModel *getLOPsModel() const { return m_lopsModel; }

private:
    void asyncRefresh() override;
    void asyncShow() override;

    LOPsModel *const m_lopsModel;
};

} // namespace qorvanta::ecs::gui
