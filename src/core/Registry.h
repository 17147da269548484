#pragma once

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tuneloft {

// Process-wide home of the controllers: one instance per type, made eagerly
// (put) or at the first lookup (lazyPut). The first registration of a type wins.
class Registry
{
public:
    Registry() = default;
    ~Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    // The registry the application (and QML) uses. Tests swap in a fresh one.
    static Registry &instance();
    static void setInstance(Registry *registry);

    template <class T>
    bool put(T *object)
    {
        const std::type_index key(typeid(T));
        if (m_entries.count(key)) {
            delete object; // keep the first registration
            return false;
        }
        Entry &e = m_entries[key];
        e.instance = object;
        e.deleter = [](void *p) { delete static_cast<T *>(p); };
        m_creationOrder.push_back(key);
        return true;
    }

    template <class T>
    bool lazyPut(std::function<T *()> factory)
    {
        const std::type_index key(typeid(T));
        if (m_entries.count(key))
            return false;
        Entry &e = m_entries[key];
        e.factory = [factory]() -> void * { return factory(); };
        e.deleter = [](void *p) { delete static_cast<T *>(p); };
        return true;
    }

    template <class T>
    bool lazyPut()
    {
        return lazyPut<T>([]() -> T * {
            if constexpr (std::is_constructible_v<T, std::nullptr_t>)
                return new T(nullptr); // controllers take their parent explicitly
            else
                return new T();
        });
    }

    // T's instance, found under its interface Base too, so that users of Base include only
    // Base's header. The entry owns nothing; T's own entry does.
    template <class Base, class T>
    bool alias()
    {
        static_assert(std::is_base_of_v<Base, T>);
        const std::type_index key(typeid(Base));
        if (m_entries.count(key))
            return false;
        Entry &e = m_entries[key];
        e.aliasOf = std::type_index(typeid(T));
        e.resolve = [this]() -> void * { return static_cast<Base *>(find<T>()); };
        return true;
    }
    // The instance of T, created now if it was registered lazily; nullptr when T was never registered.
    template <class T>
    T *find()
    {
        return static_cast<T *>(findRaw(std::type_index(typeid(T))));
    }

    template <class T>
    bool isRegistered() const
    {
        return m_entries.count(std::type_index(typeid(T))) != 0;
    }

    template <class T>
    bool isCreated() const
    {
        return isCreatedRaw(std::type_index(typeid(T)));
    }

    // Lookup used by the QML singleton bridge. Controllers are registered in one place, with
    // their dependencies; a screen naming one that is not there is a wiring fault.
    template <class T>
    T *findForQml()
    {
        if (!isRegistered<T>())
            qFatal("QML singleton %s is not registered in ControllerWiring", T::staticMetaObject.className());
        T *p = find<T>();
        QJSEngine::setObjectOwnership(p, QJSEngine::CppOwnership);
        return p;
    }

    // Deletes every instance, newest first.
    void clear();

private:
    struct Entry
    {
        void *instance = nullptr;
        std::function<void *()> factory;
        std::function<void(void *)> deleter;
        // Set on an alias (see alias()).
        std::optional<std::type_index> aliasOf;
        std::function<void *()> resolve;
    };
    void *findRaw(std::type_index key);
    bool isCreatedRaw(std::type_index key) const;

    std::unordered_map<std::type_index, Entry> m_entries;
    std::vector<std::type_index> m_creationOrder;
};

} // namespace tuneloft

// QML singleton bridge: a QML lookup is a registry lookup, lazily creating like a C++ one.
// Qt 6.4 prefers a default constructor over create(), so registry types must not have one:
// their constructors take the parent explicitly.
#define TUNELOFT_REGISTRY_SINGLETON(T)                                               \
public:                                                                              \
    static T *create(QQmlEngine *, QJSEngine *)                                      \
    {                                                                                \
        static_assert(!std::is_default_constructible_v<T>,                           \
                      "QML would build its own instance instead of the registry's"); \
        return ::tuneloft::Registry::instance().findForQml<T>();                     \
    }
