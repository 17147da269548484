/*
 * Builds the rows that describe screens and answers questions about them by index. The helpers
 * that take a row get it by value and return the changed copy, so calls can be nested around
 * screen() and the result given to addScreen(). The lookups go through row(), and each has its own
 * answer for an index without a row. Gates know nothing of the table: the caller passes in the
 * feature map and the admin flag.
 */
#include "shell/ScreenTable.h"

#include "core/PlayerFeatures.h"
#include "shell/ShellParts.h"

#include <algorithm>

namespace tuneloft {

bool ScreenGate::featureOn(const QVariantMap &features, const QString &key)
{
    return PlayerFeatures::featureOn(features, key);
}

bool ScreenGate::open(const QVariantMap &features, bool admin, bool adminLiftsFeatures) const
{
    switch (kind) {
    case Always:
        return true;
    case Admin:
        return admin;
    case TvMode:
        // Both features must be on, and the admin flag is not consulted here, even with
        // adminLiftsFeatures set.
        return featureOn(features, QStringLiteral("tv")) && featureOn(features, QStringLiteral("ar"));
    case Feature:
        // With the feature off, an admin still gets in when adminLiftsFeatures is true, and is
        // refused when it is false.
        return featureOn(features, feature) || (adminLiftsFeatures && admin);
    }
    return false;
}

namespace rows {

ScreenRow screen(int index, const char *name, const char *qmlFile, bool remembered)
{
    ScreenRow r;
    r.index = index;
    r.name = QString::fromLatin1(name);
    r.qmlFile = QString::fromLatin1(qmlFile);
    r.remembered = remembered;
    // A screen is its own menu group until inGroup() says otherwise, even when it has no menu
    // entry.
    r.menuGroup = index;
    // Back leads home unless the row names another target; home itself has none.
    r.backTo = index == ScreenTable::RemoteControl ? -1 : int(ScreenTable::RemoteControl);
    return r;
}

ScreenRow gated(ScreenRow r, ScreenGate gate)
{
    r.gate = std::move(gate);
    return r;
}

MenuEntry glyphEntry(int rank, const char *label, const char *glyph, const char *color, bool dividerBefore)
{
    MenuEntry m;
    m.label = QString::fromLatin1(label);
    m.glyph = QString::fromLatin1(glyph);
    m.color = QString::fromLatin1(color);
    m.dividerBefore = dividerBefore;
    m.rank = rank;
    return m;
}

MenuEntry pictureEntry(int rank, const char *label, const char *picture, bool dividerBefore)
{
    MenuEntry m;
    m.label = QString::fromLatin1(label);
    m.picture = QString::fromLatin1(picture);
    m.dividerBefore = dividerBefore;
    m.rank = rank;
    return m;
}

RailEntry rail(RailEntry::Side side, int order, const char *id, const char *glyph, const char *name, bool dividerBefore)
{
    RailEntry e;
    e.side = side;
    e.order = order;
    e.id = QString::fromLatin1(id);
    e.glyph = QString::fromLatin1(glyph);
    e.name = QString::fromLatin1(name);
    e.dividerBefore = dividerBefore;
    return e;
}

ScreenRow withMenu(ScreenRow r, MenuEntry m)
{
    r.menu = std::move(m);
    return r;
}

ScreenRow withRail(ScreenRow r, RailEntry e)
{
    r.rail = std::move(e);
    return r;
}

ScreenRow inGroup(ScreenRow r, int group)
{
    r.menuGroup = group;
    return r;
}

ScreenRow backTo(ScreenRow r, int target)
{
    r.backTo = target;
    return r;
}

} // namespace rows

ScreenTable::ScreenTable(QObject *parent)
    : QObject(parent)
{
}

QString ScreenTable::shownText(const QString &sourceText)
{
    // The lookup happens at run time by the text itself, in this class's translation context, so a
    // label marked under another context would not be found. A text without a translation comes
    // back unchanged.
    return tr(sourceText.toUtf8().constData());
}

const ScreenRow *ScreenTable::row(int index) const
{
    const auto it = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                 [index](const ScreenRow &r) { return r.index == index; });
    // The pointer leads into m_rows: a later addScreen() may move the rows, so use it at once and
    // don't keep it.
    return it == m_rows.cend() ? nullptr : &*it;
}

void ScreenTable::addScreen(const ScreenRow &row)
{
    const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                 [&row](const ScreenRow &r) { return r.index == row.index; });
    // Replacing overwrites the whole row, menu and rail entries included, but keeps its position,
    // which decides the order of menu rows without a rank.
    if (it != m_rows.end())
        *it = row;
    else
        m_rows.append(row);
    emit rowsChanged();
}

bool ScreenTable::isRemembered(int index) const
{
    // An index that is not in the table shows the server list but is remembered, as any
    // content index would be.
    const ScreenRow *r = row(index);
    return !r || r->remembered;
}

QString ScreenTable::screenName(int index) const
{
    const ScreenRow *r = row(index);
    return r ? r->name : QStringLiteral("LoginScreen");
}

QUrl ScreenTable::screenSource(int index) const
{
    const ScreenRow *r = row(index);
    const QString file = r ? r->qmlFile : QStringLiteral("Servers/LoginScreen.qml");
    if (file.isEmpty())
        return {};
    // A file with a scheme, such as "qrc:/a/B.qml", is returned without checking that it exists. A
    // plain path such as "shell/B.qml" has no scheme and must be found in the module.
    const QUrl url(file);
    if (!url.scheme().isEmpty())
        return url;
    // A screen whose file is not in the module yet shows its placeholder.
    if (!ShellParts::inModule(file))
        return {};
    return ShellParts::moduleUrl(file);
}

int ScreenTable::menuGroup(int index) const
{
    const ScreenRow *r = row(index);
    // Here an unknown index does not borrow the server list's row, so no menu row is highlighted
    // for it.
    return r ? r->menuGroup : -1;
}

int ScreenTable::backTarget(int index) const
{
    if (const ScreenRow *r = row(index))
        return r->backTo;
    // The server list is itself a row that has to be added; until it is, an unknown index goes
    // back to the remote control screen.
    const ScreenRow *serverList = row(Login);
    return serverList ? serverList->backTo : RemoteControl;
}

} // namespace tuneloft

#include "moc_ScreenTable.cpp"
