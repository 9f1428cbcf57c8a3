/*
 * Binds keys to actions: it loads the bindings from a JSON file, watches the window's key presses
 * and runs the action whose key matches. The builder's default handlers come first, so a failure
 * further on still leaves a usable set; then the file's keys are laid over them, or the defaults
 * are written out if there is no file. Each press is turned into a one-key QKeySequence and
 * compared with the keys in m_handlers. The retry callbacks given to reportWrite() hold the
 * manager through a QPointer, because they may run after it is gone.
 */
#include "preferences/shortcuts/ShortcutsManager.h"

#include "core/App.h"
#include "core/Log.h"
#include "core/WriteFailures.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/StoredFile.h"
#include "settings/Settings.h"

#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace qorvanta::ecs::gui {
namespace {

constexpr int kIndent = 4;

// Exactly one key combination is accepted: "Ctrl+K, Ctrl+C" has a count of 2 and could never equal
// a single press. The count is tested first, so sequence[0] is read only when it exists.
bool isKey(const QString &text)
{
    const QKeySequence sequence(text, QKeySequence::PortableText);
    return sequence.count() == 1 && sequence[0] != Qt::Key_unknown;
}

/// The handlers with the keys that the file gives them. Throws when it is not a map from action to a list of keys.
std::vector<ShortcutHandler> withKeysOf(const QByteArray &file, std::vector<ShortcutHandler> handlers)
{
    const auto keysByAction =
        nlohmann::json::parse(file.toStdString()).get<std::map<std::string, std::vector<std::string>>>();
    for (ShortcutHandler &handler : handlers) {
        const auto keys = keysByAction.find(handler.name);
        // An action that the file does not name keeps its default keys, while one with an empty
        // list ends up with no key. Names in the file that no handler has are ignored.
        if (keys == keysByAction.end())
            continue;
        handler.keys.clear();
        for (const std::string &key : keys->second) {
            // Throwing halfway is harmless, since `handlers` is a copy and the caller keeps its
            // own list.
            if (!isKey(QString::fromStdString(key)))
                throw std::runtime_error("no such key: " + key);
            handler.keys << QString::fromStdString(key);
        }
    }
    return handlers;
}

// Drops the keypad flag, so that 5 on the keypad equals "5". Signs and digits have codes below
// Key_A and lose Shift too: Ctrl+Shift with the "+" sign becomes "Ctrl++", whereas Shift+A stays
// as it is.
QKeySequence sequenceOf(const QKeyEvent &press)
{
    Qt::KeyboardModifiers modifiers = press.modifiers() & ~Qt::KeypadModifier;
    // Whether a sign such as "+" takes Shift depends on the keyboard's layout.
    if (press.key() < Qt::Key_A)
        modifiers &= ~Qt::ShiftModifier;
    return QKeySequence(press.key() | static_cast<int>(modifiers));
}

bool isMeantForTextField(const QKeyEvent &press, const QWindow &window)
{
    const bool isFunctionKey = press.key() >= Qt::Key_F1 && press.key() <= Qt::Key_F35;
    if (isFunctionKey || !window.focusObject())
        return false;
    // sendEvent() is synchronous, so the answer is in `query` when it returns. A focus object that
    // gives no answer counts as no text field, and the shortcut runs.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(window.focusObject(), &query);
    return query.value(Qt::ImEnabled).toBool();
}

} // namespace

ShortcutsManager::ShortcutsManager(QString fileName, std::shared_ptr<IShortcutHandlersBuilder> builder, QObject *parent)
    : QObject(parent), m_fileName(std::move(fileName)), m_builder(std::move(builder))
{}

bool ShortcutsManager::initialize(QWindow *window)
{
    if (!window)
        return false;
    // This must come before load(), which changes the keys of existing handlers and creates none.
    m_handlers = m_builder->build();
    window->installEventFilter(this);

    const settings::Settings *facade = app().GetSettings();
    const QString folder = facade->getCurrentUserDir();
    if (folder.isEmpty()) {
        ECS_ERROR << "no user directory, using the default shortcuts";
        if (!facade->hasDirectories())
            saveOnceThereIsAFolder();
        return true;
    }
    // The file name is appended as it is, so the folder has to end with a separator or the name
    // begin with one.
    const QString path = folder + m_fileName;
    // One that cannot be read now, or is damaged, is kept for the next start, and the default keys serve meanwhile.
    support::StoredFile file = support::StoredFile::readJson(path);
    if (file.isAbsent)
        save(path);
    else if (!file.isUnreadable())
        file.error = load(path, file.content);
    else if (file.isDamaged)
        ECS_ERROR << path << " is broken, using the default shortcuts: " << file.error;
    reportKeptFile(path, file,
                   tr("the default shortcuts are in use until it can be read: make it readable and start "
                      "again"));
    return true;
}

bool ShortcutsManager::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested first because the cast below holds only for key events. A window without
    // the property counts as not blocked.
    if (event->type() != QEvent::KeyPress || !m_active || watched->property("isScreenBlocked").toBool())
        return false;
    const auto &press = *static_cast<QKeyEvent *>(event);
    const ShortcutHandler *handler = handlerFor(press);
    if (!handler || isMeantForTextField(press, *static_cast<QWindow *>(watched)))
        return false;

    // A repeated press of a Once action is swallowed without running it, so holding the key down
    // neither starts it again nor reaches the window.
    if (!press.isAutoRepeat() || handler->repeat == ShortcutHandler::Repeat::WhileHeld) {
        ECS_TRACE << handler->name;
        handler->doRequest();
    }
    return true;
}

// m_handlers is assigned only after withKeysOf() has succeeded, so one bad key leaves all the
// defaults in force. The JSON exception derives from std::exception and must therefore be caught
// first.
QString ShortcutsManager::load(const QString &path, const QByteArray &content)
{
    try {
        m_handlers = withKeysOf(content, m_handlers);
        return {};
    } catch (const nlohmann::json::exception &error) {
        ECS_ERROR << path << " is broken, using the default shortcuts: " << error.what();
        return tr("it holds no list of keys for each action");
    } catch (const std::exception &error) {
        ECS_ERROR << path << " is broken, using the default shortcuts: " << error.what();
        return tr("it is damaged: %1").arg(QString::fromStdString(error.what()));
    }
}

void ShortcutsManager::saveOnceThereIsAFolder()
{
    // Tried again as soon as another settings file has been written, which says that there is room again.
    reportWrite(DataStore::Settings, m_fileName, {tr("%1: its folder cannot be made").arg(m_fileName)},
                [manager = QPointer<ShortcutsManager>(this)] {
                    if (!manager)
                        return;
                    const QString folder = app().GetSettings()->getCurrentUserDir();
                    if (folder.isEmpty())
                        return manager->saveOnceThereIsAFolder();
                    reportWrite(DataStore::Settings, manager->m_fileName, QString());
                    // A file that has appeared meanwhile is left untouched, so its keys are not
                    // overwritten by the defaults.
                    if (support::StoredFile::read(folder + manager->m_fileName).isAbsent)
                        manager->save(folder + manager->m_fileName);
                });
}

// The ordered JSON keeps the actions in the order of the handlers. One without keys gets no entry.
void ShortcutsManager::save(const QString &path) const
{
    nlohmann::ordered_json file;
    for (const ShortcutHandler &handler : m_handlers) {
        for (const QString &key : handler.keys)
            file[handler.name].push_back(key.toStdString());
    }
    const auto saved = support::writeStoredFile(path, QByteArray::fromStdString(file.dump(kIndent) + '\n'));
    reportWrite(DataStore::Settings, path, saved, [manager = QPointer<const ShortcutsManager>(this), path] {
        if (manager)
            manager->save(path);
    });
    if (!saved)
        ECS_ERROR << "Failed to save the shortcuts: " << saved.error;
}

// When two actions share a key, the earlier one in m_handlers wins. The pointer is good only until
// m_handlers is assigned again.
const ShortcutHandler *ShortcutsManager::handlerFor(const QKeyEvent &press) const
{
    const auto isPressed = [pressed = sequenceOf(press)](const QString &key) {
        return QKeySequence(key, QKeySequence::PortableText) == pressed;
    };
    const auto found = std::ranges::find_if(m_handlers, [&isPressed](const ShortcutHandler &handler) {
        return std::any_of(handler.keys.begin(), handler.keys.end(), isPressed);
    });
    return found == m_handlers.end() ? nullptr : &*found;
}

} // namespace qorvanta::ecs::gui
