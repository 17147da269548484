/*
 * Keeps the picked artists as records in the order added, each identified by its artist_id and
 * libid together, so one artist can be picked in several libraries. integerOf reads both ids
 * wherever records are compared, and add admits only records where both are integers and the pair
 * is new. The lookups and removal build on that.
 */
#include "features/library/SelectedArtist.h"

#include <cmath>
#include <limits>

namespace tuneloft {

namespace {
const QString kArtistId = QStringLiteral("artist_id");
const QString kLibId = QStringLiteral("libid");
}

std::optional<qint64> SelectedArtist::integerOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return v.toLongLong();
    // A value above the qint64 maximum would turn negative when converted, so it is refused.
    case QMetaType::ULongLong:
        if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return v.toLongLong();
    case QMetaType::Double: {
        const double d = v.toDouble();
        // Up to 9.0e15, just below 2^53, a double holds whole numbers exactly. 17.0 gives 17,
        // while 17.5, NaN and infinity give nothing.
        if (!std::isfinite(d) || d != std::trunc(d) || std::abs(d) > 9.0e15)
            return std::nullopt;
        return qint64(d);
    }
    // Text is refused even when it looks like a number, such as "17".
    default:
        return std::nullopt;
    }
}

bool SelectedArtist::matches(const QVariant &record, qint64 artistId, qint64 libraryId)
{
    const QVariantMap m = record.toMap();
    // A missing or unreadable id is an empty optional, which equals no number, so such a record
    // never matches.
    return integerOf(m.value(kArtistId)) == artistId && integerOf(m.value(kLibId)) == libraryId;
}

bool SelectedArtist::add(const QVariantMap &record)
{
    const auto artistId = integerOf(record.value(kArtistId));
    const auto libraryId = integerOf(record.value(kLibId));
    if (!artistId || !libraryId || checkExistByID(*artistId, *libraryId))
        return false;
    m_records.append(record);
    return true;
}

bool SelectedArtist::removeartistByID(qint64 artistId, qint64 libraryId)
{
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        // Removing the first match is enough, as add refuses a second record with the same pair.
        if (matches(m_records.at(i), artistId, libraryId)) {
            m_records.removeAt(i);
            return true;
        }
    }
    return false;
}

bool SelectedArtist::checkExistByID(qint64 artistId, qint64 libraryId) const
{
    for (const auto &r : m_records) {
        if (matches(r, artistId, libraryId))
            return true;
    }
    return false;
}

QList<qint64> SelectedArtist::get_seleceted_artists_ids(qint64 libraryId) const
{
    QList<qint64> ids;
    for (const auto &r : m_records) {
        const QVariantMap m = r.toMap();
        // The artist id is dereferenced without a test, which relies on add having refused records
        // without one.
        if (integerOf(m.value(kLibId)) == libraryId)
            ids.append(*integerOf(m.value(kArtistId)));
    }
    return ids;
}

QVariantList SelectedArtist::get_current_library_selected_artists(qint64 libraryId) const
{
    QVariantList out;
    for (const auto &r : m_records) {
        if (integerOf(r.toMap().value(kLibId)) == libraryId)
            out.append(r);
    }
    return out;
}

} // namespace tuneloft
