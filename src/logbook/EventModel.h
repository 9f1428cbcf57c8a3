#pragma once

#include "logbook/MarksModel.h"

#include <QImage>

#include <optional>

namespace qorvanta::ecs::gui {

/// The logbook's event marks: the ship's position and motion at the press of a button, with a screenshot.
class EventModel : public MarksModel
{
    Q_OBJECT

public:
    explicit EventModel(QObject *parent = nullptr);

public slots:
    /// Draws the mark at once and stores it in the background. The table lists it from the next refresh on.
    void addEventMark();

private:
    static std::span<const Column<POI>> eventColumns();

    void asyncRefresh() override;
    void asyncShow() override;
    bool updateSdkMark(const Mark &mark) override;

    /// Stores the mark in the background, and the screenshot if one was taken for it.
    void asyncAddMark(const Mark &mark, const std::optional<QImage> &screenshot = std::nullopt);
    void onMarkStored(std::int64_t time, const std::optional<Mark> &stored);
    void redraw();
    void deleteMarksOlderThan90Days() const;

    const QString m_screenshotDir;
    std::vector<Mark> m_drawnMarks; ///< those still being stored have the number 0
    Jobs m_insertJobs;
};

} // namespace qorvanta::ecs::gui
