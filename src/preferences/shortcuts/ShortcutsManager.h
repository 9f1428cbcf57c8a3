#pragma once

#include "preferences/shortcuts/ShortcutHandler.h"

#include <QObject>

#include <atomic>
#include <memory>

class QKeyEvent;
class QWindow;

namespace qorvanta::ecs::gui {

/// Turns the window's key presses into actions, by the keys of a file in the current user's directory. GUI thread.
class ShortcutsManager : public QObject
{
    Q_OBJECT

public:
    ShortcutsManager(QString fileName, std::shared_ptr<IShortcutHandlersBuilder> builder, QObject *parent);

    /// Reads the file, creating it if need be, and starts watching the window. False without a window.
    bool initialize(QWindow *window);
    /// Keys are handled only while it is active.
    void setActive(bool active) { m_active = active; }

    const std::vector<ShortcutHandler> &handlers() const { return m_handlers; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Why the keys of `content` are not taken, or nothing. `path` only names the file in the log.
    QString load(const QString &path, const QByteArray &content);
    void save(const QString &path) const;
    /// Makes the file as a start makes it, once its folder can be made.
    void saveOnceThereIsAFolder();
    const ShortcutHandler *handlerFor(const QKeyEvent &press) const;

    const QString m_fileName;
    const std::shared_ptr<IShortcutHandlersBuilder> m_builder;
    std::vector<ShortcutHandler> m_handlers;
    std::atomic<bool> m_active = false;
};

} // namespace qorvanta::ecs::gui
