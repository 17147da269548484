#pragma once

// Counts the live QObjects of the process through QtCore's object hooks (the ones debugging
// tools use): a leak of whole screens shows as a count that does not come back.
#include <QtGlobal>

#include <atomic>

extern quintptr Q_CORE_EXPORT qtHookData[];

namespace object_counter {

inline std::atomic<qint64> g_live{0};

// Positions in qtHookData, stable since Qt 5.
enum : int { AddQObjectHook = 3, RemoveQObjectHook = 4 };

inline void added(QObject *)
{
    ++g_live;
}
inline void removed(QObject *)
{
    --g_live;
}

inline void install()
{
    qtHookData[AddQObjectHook] = reinterpret_cast<quintptr>(&added);
    qtHookData[RemoveQObjectHook] = reinterpret_cast<quintptr>(&removed);
}

inline qint64 live()
{
    return g_live.load();
}

} // namespace object_counter
