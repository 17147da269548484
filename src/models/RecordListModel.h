#pragma once

#include "models/InPlaceListModel.h"
#include "models/RecordSchema.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

// A list of records kept as the player sends them, one row each. Roles: "record" (the whole
// record) and one per field of the schema.
class RecordListModel : public tuneloft::InPlaceListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists belong to their controllers")

public:
    static constexpr int RecordRole = Qt::UserRole + 1;
    static constexpr int FirstFieldRole = Qt::UserRole + 2;

    explicit RecordListModel(RecordSchema schema, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QVariantList &records() const { return m_records; }
    // Updated in place: see InPlaceListModel.
    void setRecords(const QVariantList &records);
    void appendRecords(const QVariantList &more);
    // False when there is no such row.
    bool setRecord(int row, const QVariant &record);
    void clear() { setRecords({}); }

    // The record of a row; undefined outside the list.
    Q_INVOKABLE QVariant get(int row) const;
    // One field of a row by its role name; invalid for an unknown row or name.
    QVariant field(int row, QByteArrayView name) const;
    // For views that show something derived from elsewhere (the watched list): every row
    // redraws, nothing is rebuilt.
    Q_INVOKABLE void refresh();

private:
    QList<int> changedRoles(const QVariant &before, const QVariant &after) const;

    RecordSchema m_schema;
    QVariantList m_records;
};

} // namespace tuneloft
