#pragma once

// The QML sources of the app, line by line, for the checks that read the code itself.
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

// Calls each(path below src/, line number from 1, line) for every line of every QML file
// under src/. Returns the number of files read, or -1 when one could not be opened.
template <class Each>
int forEachQmlLine(const QString &src, Each each)
{
    int files = 0;
    QDirIterator it(src, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return -1;
        ++files;
        const QString path = file.fileName().mid(src.size() + 1);
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            each(path, int(i + 1), lines.at(i));
    }
    return files;
}
