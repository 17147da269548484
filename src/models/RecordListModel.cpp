/*
 * Keeps raw records as rows and lets the schema translate between roles and fields. A new list
 * goes through replaceRows, which pairs rows by the schema's key and asks changedRoles what
 * differs in each pair. Appending and setting a single record signal their own changes. Whole
 * lists and appended ones end the loading state; setting one record does not.
 */
#include "models/RecordListModel.h"

#include "models/VariantCompare.h"

namespace tuneloft {

RecordListModel::RecordListModel(RecordSchema schema, QObject *parent)
    : InPlaceListModel(parent)
    , m_schema(std::move(schema))
{
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QVariant &record = m_records.at(index.row());
    if (role == RecordRole)
        return record;
    // Field roles are consecutive: FirstFieldRole + 2 reads field 2. Built-in roles such as
    // DisplayRole lie below and give a negative number, so they return nothing.
    const qsizetype field = role - FirstFieldRole;
    if (field < 0 || field >= m_schema.fields.size())
        return {};
    return m_schema.field(record, field);
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> names{{RecordRole, "record"}};
    for (qsizetype i = 0; i < m_schema.fields.size(); ++i)
        names.insert(FirstFieldRole + int(i), m_schema.fields.at(i).name);
    return names;
}

QList<int> RecordListModel::changedRoles(const QVariant &before, const QVariant &after) const
{
    // An empty result means "equal" to both replaceRows and setRecord.
    if (sameVariant(before, after))
        return {};
    // The whole record differs whenever we get here, even if the change lies in an entry the
    // schema does not name; then this is the only role reported. If just field 6 changed, the
    // result is RecordRole and FirstFieldRole + 6.
    QList<int> roles{RecordRole};
    for (qsizetype i = 0; i < m_schema.fields.size(); ++i) {
        if (!sameVariant(m_schema.field(before, i), m_schema.field(after, i)))
            roles.append(FirstFieldRole + int(i));
    }
    return roles;
}

void RecordListModel::setRecords(const QVariantList &records)
{
    replaceRows(
        m_records, records, [this](const QVariant &a, const QVariant &b) { return m_schema.sameRecord(a, b); },
        [this](const QVariant &a, const QVariant &b) { return changedRoles(a, b); });
    // Cleared after the rows are in place, so a view never shows its empty text ahead of the
    // answer.
    setLoading(false);
}

void RecordListModel::appendRecords(const QVariantList &more)
{
    // An empty insertion would give a last row before the first, which beginInsertRows does not
    // allow. It still counts as the answer, so loading ends.
    if (more.isEmpty()) {
        setLoading(false);
        return;
    }
    const int first = int(m_records.size());
    // The last row is inclusive: 3 rows added to 10 are rows 10 to 12.
    beginInsertRows({}, first, first + int(more.size()) - 1);
    m_records.append(more);
    endInsertRows();
    emit countChanged();
    setLoading(false);
}

bool RecordListModel::setRecord(int row, const QVariant &record)
{
    if (row < 0 || row >= m_records.size())
        return false;
    const QList<int> roles = changedRoles(m_records.at(row), record);
    // An equal record is a success without a signal; false is kept for a missing row.
    if (roles.isEmpty())
        return true;
    // Stored before the signal, because views read the row again while handling it.
    m_records[row] = record;
    emit dataChanged(index(row), index(row), roles);
    return true;
}

QVariant RecordListModel::field(int row, QByteArrayView name) const
{
    if (row < 0 || row >= m_records.size())
        return {};
    for (qsizetype i = 0; i < m_schema.fields.size(); ++i) {
        if (m_schema.fields.at(i).name == name)
            return m_schema.field(m_records.at(row), i);
    }
    return {};
}

QVariant RecordListModel::get(int row) const
{
    return row >= 0 && row < m_records.size() ? m_records.at(row) : QVariant();
}

void RecordListModel::refresh()
{
    // No roles are named, which tells views that any of them may have changed.
    if (!m_records.isEmpty())
        emit dataChanged(index(0), index(int(m_records.size()) - 1));
}

} // namespace tuneloft

#include "moc_RecordListModel.cpp"
