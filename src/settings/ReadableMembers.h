#pragma once

#include <QByteArray>
#include <QJsonObject>

namespace qorvanta::ecs::settings {

/// The members of a JSON object that a file still holds whole, also where the file was cut short or is damaged further
/// on, as a failing stick or a copy cut off leaves it: every member before the first one that is not whole. A number
/// or a word at the very end counts as cut, since more of it may have followed. Nothing where the text does not begin
/// as an object. Any thread.
QJsonObject readableMembersOf(const QByteArray &text);

} // namespace qorvanta::ecs::settings
