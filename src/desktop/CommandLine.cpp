/*
 * Turns the argument list into a plain result: either go on with a launch request, or end with an
 * exit code and a text for stdout or stderr. parse() itself neither prints nor quits, so its
 * caller has to act on the outcome. Errors of syntax are settled before --help and --version, and
 * those before --connect, so the first case that applies decides. Texts go through translate(),
 * which returns the source text while no translator is installed.
 */
#include "desktop/CommandLine.h"

#include "core/AppInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace tuneloft {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("CommandLine", source);
}

// Qt's own options taking a value, and those that do not; QGuiApplication reads them.
const char *const kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "style",    "stylesheet",         "session",       "display", "qmljsdebugger"};
const char *const kQtFlags[] = {"reverse", "nograb", "dograb"};

} // namespace

QString CommandLine::helpText(const QString &program)
{
    return text("Usage: %1 [options]\n"
                "A remote control for a media player on another computer of the network.\n"
                "\n"
                "Options:\n"
                "  -h, --help       Shows this help and exits.\n"
                "  -v, --version    Shows the version and exits.\n"
                "  --connect NAME   Connects to the stored server NAME at start. When the remote\n"
                "                   already runs, its window comes up and connects to NAME.\n")
        .arg(program);
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine result;
    const QString program = arguments.isEmpty() ? QStringLiteral("tuneloft_remote")
                                                : QFileInfo(arguments.first()).fileName();

    QCommandLineParser parser;
    // "-platform offscreen" is one option, as Qt spells its own.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption connect(QStringLiteral("connect"), QString(), QStringLiteral("NAME"));
    parser.addOptions({help, version, connect});
    // Declared only so that the parser accepts them; their values are not read here. The right
    // table matters: were "platform" listed as a flag, the "offscreen" of "-platform offscreen"
    // would count as a positional argument and end the start with code 2.
    for (const char *name : kQtValueOptions) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char *name : kQtFlags) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }

    const auto fail = [&](const QString &why) {
        result.outcome = Exit;
        result.exitCode = 2;
        // All three values go in with one arg() call, so a "%2" typed by the user and quoted in
        // the reason stays as it is.
        result.err = QStringLiteral("%1: %2\n%3\n")
                         .arg(program, why, text("Try '%1 --help' for the options.").arg(program));
        return result;
    };

    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(text("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        result.outcome = Exit;
        result.out = helpText(program);
        return result;
    }
    if (parser.isSet(version)) {
        result.outcome = Exit;
        result.out = QStringLiteral("tuneloft remote %1\n").arg(AppInfo::version());
        return result;
    }
    if (parser.isSet(connect)) {
        // A name of blanks only trims to an empty one, which in a launch request means that no
        // server was named, so it is refused here.
        result.launch.connectName = parser.value(connect).trimmed();
        if (result.launch.connectName.isEmpty())
            return fail(text("--connect needs the name of a stored server"));
    }
    return result;
}

} // namespace tuneloft
