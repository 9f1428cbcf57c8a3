// The GUI root's message operations. They act at once on the GUI thread and are queued to it from any other.

#include "core/GuiBase.h"
#include "shell/MessagesModel.h"

namespace qorvanta::ecs::gui {

void GuiBase::addMessage(const QString &message, int liveTimeSeconds)
{
    if (auto *messages = model<MessagesModel>())
        QMetaObject::invokeMethod(messages, [=] { messages->addMessage(message, liveTimeSeconds); });
}

void GuiBase::addPermanentMessage(const QString &key, const QString &message)
{
    if (auto *messages = model<MessagesModel>())
        QMetaObject::invokeMethod(messages, [=] { messages->addPermanentMessage(key, message); });
}

void GuiBase::removePermanentMessage(const QString &key)
{
    if (auto *messages = model<MessagesModel>())
        QMetaObject::invokeMethod(messages, [=] { messages->removePermanentMessage(key); });
}

} // namespace qorvanta::ecs::gui
