#pragma once

#include <QCoreApplication>
#include <QString>

namespace tuneloft {

// What the video screens show of a load in words.
class VideoTexts
{
    Q_DECLARE_TR_FUNCTIONS(VideoTexts)

public:
    // A player position or length, "MM:SS" or "H:MM:SS".
    static QString clockText(qint64 ms);
    // The app bar's title: an online video's own title, else the channel's.
    static QString displayTitle(bool embedded, const QString &onlineTitle, const QString &title);
};

} // namespace tuneloft
