#pragma once

#include <QFile>
#include <QString>

namespace tuneloft::sim {

// Appends every received frame to a file, one per line, in arrival order.
// A line break inside a frame is written as the two characters \n.
class FrameRecorder
{
public:
    bool open(const QString &path);
    void record(const QString &frame);

private:
    QFile m_file;
};

} // namespace tuneloft::sim
