#include "controllers/PlaylisCollectionDetailController.h"

namespace tuneloft {

PlaylisCollectionDetailController::PlaylisCollectionDetailController(QObject *parent)
    : PlaylisCollectionDetailController(QString(), parent)
{
}

PlaylisCollectionDetailController::PlaylisCollectionDetailController(const QString &initialName, QObject *parent)
    : QObject(parent)
    , m_selectedCollectionName(initialName)
{
}

void PlaylisCollectionDetailController::setSelectedCollectionName(const QString &name)
{
    if (name == m_selectedCollectionName)
        return;
    m_selectedCollectionName = name;
    emit selectedCollectionNameChanged();
}

} // namespace tuneloft
