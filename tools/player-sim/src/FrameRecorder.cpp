#include "FrameRecorder.h"

namespace tuneloft::sim {

bool FrameRecorder::open(const QString &path)
{
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append);
}

void FrameRecorder::record(const QString &frame)
{
    if (!m_file.isOpen())
        return;
    QString line = frame;
    line.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    m_file.write(line.toUtf8() + '\n');
    m_file.flush(); // tests read the file while the simulator runs
}

} // namespace tuneloft::sim
