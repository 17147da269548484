#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tuneloft {

// What a start asks for beyond opening the window.
struct LaunchRequest
{
    // Empty: the server the remote last used.
    QString connectName;
    // A second start on the same data hands its request to the running remote.
    bool singleInstance = false;
};

// The command line, read before any window or display is needed: --help and --version work
// on a terminal without a desktop. Qt's own options (-platform, -style, …) are let through
// for the application object.
struct CommandLine
{
    enum Outcome { Run, Exit };
    Outcome outcome = Run;
    int exitCode = 0;
    QString out; // for stdout
    QString err; // for stderr
    LaunchRequest launch;

    Q_DECL_EXPORT static CommandLine parse(const QStringList &arguments);
    Q_DECL_EXPORT static QString helpText(const QString &program);
};

} // namespace tuneloft
