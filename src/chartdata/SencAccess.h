#pragma once

#include "platform/engine/ISencManager.h"

#include <optional>

namespace qorvanta::ecs {

/// The engine's SENC manager, which keeps the engine alive while it is held; null when there is none. Any thread.
std::shared_ptr<ISencManager> sencManager();
/// The same, logging what is missing with the given text, if there is one.
std::shared_ptr<ISencManager> requireSencManager(const char *noSencText, const char *noEngineText = nullptr);

/// The name of a cell or a dataset; empty when it has none.
template <class Named>
QString nameOf(const std::shared_ptr<Named> &named)
{
    QString name;
    return named && named->getName(name) ? name : QString();
}

enum class Diagonal { GreatCircle, RhumbLine };
/// Centres the main chart on the middle of the diagonal of a cell's coverage.
void centreOnCell(const IChartCell &cell, Diagonal diagonal);

/// The local date as "dd.MM.yyyy".
QString fixedDateText(qint64 timeMs);
/// The date pattern that the operator has chosen, in Qt's syntax. GUI thread: work on the pool is handed it.
QString chosenDateFormat();
/// The local date in that pattern. Any thread.
QString dateText(qint64 timeMs, const QString &format);
/// The local date in the format that the operator has chosen. GUI thread.
QString chosenDateText(qint64 timeMs);

} // namespace qorvanta::ecs
