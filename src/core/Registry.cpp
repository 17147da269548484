/*
 * Maps each C++ type to one owned instance. Lazy entries are built at their first lookup, and the
 * recorded creation order decides the order of deletion.
 */
#include "core/Registry.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRegistry, "tuneloft.registry")

namespace tuneloft {

namespace {
Registry *g_current = nullptr;
}

Registry::~Registry()
{
    // Runs while g_current still points here, so destructors can reach this registry through
    // instance().
    clear();
    if (g_current == this)
        g_current = nullptr;
}

Registry &Registry::instance()
{
    if (!g_current) {
        static Registry processRegistry;
        g_current = &processRegistry;
    }
    return *g_current;
}

void Registry::setInstance(Registry *registry)
{
    // Null makes the next instance() fall back to the process-wide registry.
    g_current = registry;
}

void *Registry::findRaw(std::type_index key)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        qCWarning(lcRegistry) << "lookup of an unregistered type" << key.name();
        return nullptr;
    }
    Entry &e = it->second;
    if (e.resolve)
        return e.resolve();
    if (!e.instance && e.factory) {
        // Emptied before it runs: a lookup of the same type from inside the factory gets null
        // instead of recursing.
        auto factory = std::move(e.factory);
        e.factory = nullptr;
        void *made = factory();
        // The factory may have looked up other types and rehashed the map.
        Entry &again = m_entries[key];
        again.instance = made;
        // Recorded after the factory returns. If building A looks up a lazy B, the order is B, A,
        // and A is deleted first.
        m_creationOrder.push_back(key);
        return made;
    }
    return e.instance;
}

bool Registry::isCreatedRaw(std::type_index key) const
{
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return false;
    if (it->second.aliasOf)
        return isCreatedRaw(*it->second.aliasOf);
    return it->second.instance != nullptr;
}

void Registry::clear()
{
    // Newest first: later controllers may hold pointers to earlier ones.
    while (!m_creationOrder.empty()) {
        const auto key = m_creationOrder.back();
        m_creationOrder.pop_back();
        auto it = m_entries.find(key);
        if (it != m_entries.end() && it->second.instance) {
            void *p = it->second.instance;
            // Reset before deletion, so a destructor that looks up its own type gets null.
            it->second.instance = nullptr;
            it->second.deleter(p);
        }
    }
    m_entries.clear();
}

} // namespace tuneloft
