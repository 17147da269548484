// libFuzzer target: every input is one frame from the player, read and applied to the
// controllers as the remote does. Built and run by scripts/fuzz.
#include "connection/ServerMessageDispatcher.h"
#include "core/Registry.h"
#include "shell/Navigator.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "../tests/common/DispatcherTargets.h"

using namespace tuneloft;

namespace {

struct Remote
{
    Remote()
    {
        static int argc = 1;
        static char name[] = "tuneloft_fuzz_frames";
        static char *argv[] = {name, nullptr};
        app = new QCoreApplication(argc, argv);
        // Each refused frame is reported once; millions of those only slow the run down.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        QStandardPaths::setTestModeEnabled(true);
        Registry::setInstance(&registry);
        dispatcher = wiredDispatcher(registry, dataDir.path(), [] {}).release();
    }

    QCoreApplication *app;
    QTemporaryDir dataDir;
    Registry registry;
    ServerMessageDispatcher *dispatcher;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Remote *remote = new Remote; // kept for the whole run, as in the remote
    const QByteArray frame(reinterpret_cast<const char *>(data), qsizetype(size));
    remote->dispatcher->dispatch(frame);
    // The arrival path too: the same frame handed over as text, applied once it is decoded.
    remote->dispatcher->receive(QString::fromUtf8(frame));
    while (remote->dispatcher->pending() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return 0;
}
