#pragma once

#include "shell/ScreenTable.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace tuneloft {

class PlayerFeatures;
class ShellController;

// The menu of the wide layouts, or one of the phone's rails, read from the screen table.
// The menu shows only the rows whose gate is open (an admin passes feature gates), in the
// order of their menu ranks; a rail
// shows every button and says by the "open" role whether it acts (admins get no pass there).
// Rows follow the feature map and the admin flag in place as they change.
class NavigationModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Placement placement READ placement WRITE setPlacement NOTIFY placementChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Placement { Menu, LeftRail, RightRail };
    Q_ENUM(Placement)

    enum Role {
        MenuIndexRole = Qt::UserRole + 1, // the index a tap selects
        LabelRole,
        GlyphRole,
        PictureRole,
        GlyphColorRole, // "" when the icon follows the highlight
        DividerBeforeRole,
        LogoutRole,
        OpenRole,      // the gate lets the user in
        AdminGateRole, // a closed gate here means "not an admin", which the screen explains
        EntryIdRole,
    };
    Q_ENUM(Role)

    // What a tap on a row did.
    enum Activation { Opened, LogoutRequested, NotAdmin, Closed };
    Q_ENUM(Activation)

    // Takes its sources from the registry.
    explicit NavigationModel(QObject *parent = nullptr);
    NavigationModel(Placement placement, ShellController *nav, PlayerFeatures *features, QObject *parent = nullptr);

    Placement placement() const { return m_placement; }
    void setPlacement(Placement p);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Selects the row's screen when its gate is open. Logout is left to the caller, which
    // owns the connection.
    Q_INVOKABLE tuneloft::NavigationModel::Activation activate(int row);

    void classBegin() override { }
    void componentComplete() override;

signals:
    void placementChanged();
    void countChanged();

private:
    struct Item
    {
        ScreenRow screen;
        bool dividerBefore = false;
        bool open = true;
        int order = 0;
    };
    QList<Item> compute() const;
    void sync();
    void watch();
    QVariantMap features() const;
    bool admin() const;

    Placement m_placement = Menu;
    QPointer<ShellController> m_nav;
    QPointer<PlayerFeatures> m_features;
    QList<Item> m_items;
    bool m_watching = false;
};

} // namespace tuneloft
