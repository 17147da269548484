/*
 * Parses the options, starts the simulator and runs the event loop until the simulated player is
 * powered off. Problems before the loop go to stderr.
 */
#include "Simulator.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tuneloft_player_sim"));

    QString error;
    const auto options = tuneloft::sim::SimOptions::parse(QCoreApplication::arguments(), &error);
    if (!options) {
        QTextStream(stderr) << error << '\n';
        // A text starting with "Usage" counts as success; other option errors give 2, and a failed
        // start below gives 1.
        return error.startsWith(QStringLiteral("Usage")) ? 0 : 2;
    }

    tuneloft::sim::Simulator simulator(*options);
    if (!simulator.start(&error)) {
        QTextStream(stderr) << "tuneloft_player_sim: " << error << '\n';
        return 1;
    }
    // A powered-off player is gone; give the close frames a moment to leave.
    QObject::connect(&simulator, &tuneloft::sim::Simulator::poweredOff, &app,
                     [] { QTimer::singleShot(200, qApp, &QCoreApplication::quit); });

    QTextStream out(stdout);
    // Printed after start() has succeeded, and Qt::endl flushes it, so a waiting parent process
    // sees it at once.
    out << simulator.readyLine() << Qt::endl;
    return app.exec();
}
