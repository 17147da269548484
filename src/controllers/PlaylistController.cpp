/*
 * Turns a row index into a scroll request, so row 3 gives offset 210; negative rows are ignored.
 */
#include "controllers/PlaylistController.h"

namespace tuneloft {

PlaylistController::PlaylistController(QObject *parent)
    : QObject(parent)
{
}

void PlaylistController::scrollToIndex(int index)
{
    if (index < 0)
        return;
    emit scrollRequested(index, double(index) * kRowHeight);
}

} // namespace tuneloft
