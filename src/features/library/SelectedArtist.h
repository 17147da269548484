#pragma once

#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace tuneloft {

// The artists the user picked as library filters, over all libraries, in the order picked.
// A record is identified by its (artist_id, libid) pair, which the list holds at most once.
class SelectedArtist
{
public:
    const QVariantList &records() const { return m_records; }
    bool isEmpty() const { return m_records.isEmpty(); }

    // False (nothing added) when the record lacks an integer artist_id or libid, or is
    // already selected.
    bool add(const QVariantMap &record);
    // False when no record has the pair.
    bool removeartistByID(qint64 artistId, qint64 libraryId);
    bool checkExistByID(qint64 artistId, qint64 libraryId) const;
    QList<qint64> get_seleceted_artists_ids(qint64 libraryId) const;
    QVariantList get_current_library_selected_artists(qint64 libraryId) const;
    void clear() { m_records.clear(); }

    // An integer held by a QVariant. Values that went through JavaScript come back as
    // doubles, so a whole double counts too.
    static std::optional<qint64> integerOf(const QVariant &v);

private:
    static bool matches(const QVariant &record, qint64 artistId, qint64 libraryId);

    QVariantList m_records;
};

} // namespace tuneloft
