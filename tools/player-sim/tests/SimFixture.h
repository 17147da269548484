/*
 * Gives each test a running simulator and a connected client; call start() before using either and
 * stop() afterwards.
 */
#pragma once

#include "SimTestClient.h"
#include "Simulator.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A simulator in this process on free loopback ports, with a fast clock, and one connected client.
struct SimFixture
{
    QTemporaryDir dir;
    std::unique_ptr<tuneloft::sim::Simulator> sim;
    std::unique_ptr<SimTestClient> client;

    bool start(tuneloft::sim::SimOptions options = {})
    {
        // These settings override the caller's. Port 0 lets the system choose, so tests read the
        // real ports from sim.
        options.wsPort = 0;
        options.tvModePort = 0;
        options.tickMs = 100;
        options.downloadStepPercent = 50;
        options.recordFile = dir.filePath(QStringLiteral("frames.txt"));
        options.filesDir = dir.filePath(QStringLiteral("userfiles"));
        sim = std::make_unique<tuneloft::sim::Simulator>(options);
        QString error;
        if (!sim->start(&error)) {
            qWarning() << error;
            return false;
        }
        client = std::make_unique<SimTestClient>();
        return client->open(sim->wsPort());
    }

    void stop()
    {
        // The client goes first, while its server still exists. The temporary directory stays
        // until the fixture itself is destroyed.
        client.reset();
        sim.reset();
    }
};
