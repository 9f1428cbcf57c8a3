#pragma once

#include <QObject>

#include <new>
#include <shared_mutex>
#include <typeindex>
#include <vector>

namespace qorvanta::ecs {

/// The objects that an owner has created, one per class. Changed on the GUI thread, searched from any thread.
class ComponentSet
{
public:
    /// Null when the allocation failed; start-up goes on without that component.
    template <class T, class... Arguments>
    T *create(Arguments &&...arguments)
    {
        T *component = new (std::nothrow) T(std::forward<Arguments>(arguments)...);
        add(typeid(T), component);
        return component;
    }

    /// Creates one object of each class, in order, as children of `parent`.
    template <class... T>
    void createEach(QObject *parent)
    {
        (create<T>(parent), ...);
    }

    /// Null before it is created and from the moment its destruction begins.
    template <class T>
    T *find() const
    {
        return static_cast<T *>(find(typeid(T)));
    }

    /// Deletes the components in the order of their creation.
    void destroyAll();

private:
    struct Entry {
        std::type_index type;
        QObject *component;
    };

    void add(std::type_index type, QObject *component);
    QObject *find(std::type_index type) const;

    mutable std::shared_mutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace qorvanta::ecs
