/*
 * Lists the application's screens for a menu or for one of two side rails. compute() builds the
 * wanted rows from the screen table, the feature map and the admin flag, and the rest of the model
 * serves the result. A change of features or rights goes through sync(), which edits the list row
 * by row so that views keep their state; a change of the table or placement resets the model.
 * activate() opens a row's screen or tells the caller why it did not.
 */
#include "shell/NavigationModel.h"

#include "core/PlayerFeatures.h"
#include "core/Registry.h"
#include "shell/ShellController.h"

#include <QSet>

#include <algorithm>

namespace tuneloft {

NavigationModel::NavigationModel(QObject *parent)
    : NavigationModel(Menu, Registry::instance().find<ShellController>(), Registry::instance().find<PlayerFeatures>(),
                      parent)
{
}

NavigationModel::NavigationModel(Placement placement, ShellController *nav, PlayerFeatures *features, QObject *parent)
    : QAbstractListModel(parent)
    , m_placement(placement)
    , m_nav(nav)
    , m_features(features)
{
    watch();
    m_items = compute();
}

void NavigationModel::componentComplete()
{
    sync();
}

void NavigationModel::watch()
{
    if (m_watching)
        return;
    // Connecting twice would run the handlers twice for each change.
    m_watching = true;
    if (m_features) {
        connect(m_features, &PlayerFeatures::featureMapChanged, this, &NavigationModel::sync);
        connect(m_features, &PlayerFeatures::adminChanged, this, &NavigationModel::sync);
    }
    if (m_nav) {
        // A reset, not sync(): the rows themselves may have changed, and sync() compares no more
        // than their index, divider and open state.
        connect(m_nav->screens(), &ScreenTable::rowsChanged, this, [this] {
            beginResetModel();
            m_items = compute();
            endResetModel();
            emit countChanged();
        });
    }
}

void NavigationModel::setPlacement(Placement p)
{
    if (p == m_placement)
        return;
    m_placement = p;
    beginResetModel();
    m_items = compute();
    endResetModel();
    emit placementChanged();
    emit countChanged();
}

QVariantMap NavigationModel::features() const
{
    return m_features ? m_features->featureMap() : QVariantMap();
}

bool NavigationModel::admin() const
{
    return m_features && m_features->admin();
}

// The two kinds of list treat a closed gate differently: a menu leaves the row out, a rail keeps
// it with open set to false. Without a ShellController there is no table and the list is empty.
QList<NavigationModel::Item> NavigationModel::compute() const
{
    QList<Item> out;
    if (!m_nav)
        return out;
    const QVariantMap f = features();
    const bool isAdmin = admin();

    if (m_placement == Menu) {
        QList<const ScreenRow *> entries;
        for (const ScreenRow &r : m_nav->screens()->rows()) {
            if (r.menu)
                entries.append(&r);
        }
        // Stable, so rows of equal rank keep the order of the table.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const ScreenRow *a, const ScreenRow *b) { return a->menu->rank < b->menu->rank; });
        // A divider stays when the row it precedes is hidden: it moves to the next shown row.
        bool pendingDivider = false;
        for (const ScreenRow *entry : entries) {
            const ScreenRow &r = *entry;
            // If B has the divider but is closed, C after it takes the divider over. Two pending
            // dividers merge into one, and one with no shown row after it disappears.
            pendingDivider = pendingDivider || r.menu->dividerBefore;
            if (!r.gate.open(f, isAdmin, true))
                continue;
            // The order stays 0 because menu rows are already sorted by rank.
            out.append({r, pendingDivider, true, 0});
            pendingDivider = false;
        }
        return out;
    }

    const RailEntry::Side side = m_placement == LeftRail ? RailEntry::Left : RailEntry::Right;
    for (const ScreenRow &r : m_nav->screens()->rows()) {
        if (r.rail && r.rail->side == side)
            out.append({r, r.rail->dividerBefore, r.gate.open(f, isAdmin, false), r.rail->order});
    }
    std::stable_sort(out.begin(), out.end(), [](const Item &a, const Item &b) { return a.order < b.order; });
    return out;
}

// Brings m_items to the new result with the smallest model signals. For old rows 1, 2, 3 and new
// rows 1, 3, 4: 1 matches, 2 is removed, 3 now matches at the same position, 4 is inserted.
void NavigationModel::sync()
{
    const QList<Item> next = compute();
    QSet<int> oldKeys, newKeys;
    for (const Item &i : m_items)
        oldKeys.insert(i.screen.index);
    for (const Item &i : next)
        newKeys.insert(i.screen.index);

    // Both lists keep the same order, so one walk finds what left, what came and what changed.
    const int countBefore = int(m_items.size());
    qsizetype p = 0;
    while (p < m_items.size() || p < next.size()) {
        if (p < m_items.size() && p < next.size() && m_items[p].screen.index == next[p].screen.index) {
            Item &cur = m_items[p];
            QList<int> roles;
            if (cur.dividerBefore != next[p].dividerBefore)
                roles << DividerBeforeRole;
            if (cur.open != next[p].open)
                roles << OpenRole;
            // Assigned before dataChanged, so that a view reading back sees the new values. A
            // neighbour's gate can change this row too, by moving a divider onto it.
            cur = next[p];
            if (!roles.isEmpty())
                emit dataChanged(index(int(p)), index(int(p)), roles);
            ++p;
        } else if (p < m_items.size() && !newKeys.contains(m_items[p].screen.index)) {
            // p stays put: the following row has slid into its place.
            beginRemoveRows({}, int(p), int(p));
            m_items.removeAt(p);
            endRemoveRows();
        } else if (p < next.size() && !oldKeys.contains(next[p].screen.index)) {
            beginInsertRows({}, int(p), int(p));
            m_items.insert(p, next[p]);
            endInsertRows();
            ++p;
        } else {
            // Both rows exist in both lists but at different places, so the order has changed and
            // single steps cannot express it.
            beginResetModel();
            m_items = next;
            endResetModel();
            break;
        }
    }
    // One row out and one in leaves the count as it was, and no signal is sent.
    if (countBefore != m_items.size())
        emit countChanged();
}

int NavigationModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant NavigationModel::data(const QModelIndex &index, int role) const
{
    // Past this check the row is in range, as at() requires.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Item &item = m_items.at(index.row());
    const ScreenRow &r = item.screen;
    const bool menu = m_placement == Menu;
    switch (role) {
    case MenuIndexRole:
        return r.index;
    case Qt::DisplayRole:
    case LabelRole:
        // compute() admits only rows that have the part for the current placement, so menu or rail
        // is set here.
        return ScreenTable::shownText(menu ? r.menu->label : r.rail->name);
    case GlyphRole:
        return menu ? r.menu->glyph : r.rail->glyph;
    // Rails have no picture or colour and answer with an empty string.
    case PictureRole:
        return menu ? r.menu->picture : QString();
    case GlyphColorRole:
        return menu ? r.menu->color : QString();
    case DividerBeforeRole:
        return item.dividerBefore;
    case LogoutRole:
        return menu ? r.menu->logout : r.rail->logout;
    case OpenRole:
        return item.open;
    case AdminGateRole:
        return r.gate.kind == ScreenGate::Admin;
    case EntryIdRole:
        return menu ? r.menu->label : r.rail->id;
    }
    return {};
}

QHash<int, QByteArray> NavigationModel::roleNames() const
{
    return {{MenuIndexRole, "menuIndex"},   {LabelRole, "label"},
            {GlyphRole, "glyph"},           {PictureRole, "picture"},
            {GlyphColorRole, "glyphColor"}, {DividerBeforeRole, "dividerBefore"},
            {LogoutRole, "logout"},         {OpenRole, "open"},
            {AdminGateRole, "adminGate"},   {EntryIdRole, "entryId"}};
}

NavigationModel::Activation NavigationModel::activate(int row)
{
    if (row < 0 || row >= m_items.size())
        return Closed;
    const Item &item = m_items.at(row);
    // Logout is tested before the gate, so such a row asks for it even when closed. The caller has
    // to carry it out; nothing is shown here.
    const bool logout = m_placement == Menu ? item.screen.menu->logout : item.screen.rail->logout;
    if (logout)
        return LogoutRequested;
    if (!item.open)
        return item.screen.gate.kind == ScreenGate::Admin ? NotAdmin : Closed;
    if (m_nav)
        m_nav->show(item.screen.index);
    return Opened;
}

} // namespace tuneloft

#include "moc_NavigationModel.cpp"
