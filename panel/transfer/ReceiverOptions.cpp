/*
 * Turns the argument list into a ReceiverOptions in one pass, then checks the numbers and that a
 * link is named. The work is done on a local copy that starts with the defaults and the
 * environment's identity, so the command line wins over the environment. The caller's options are
 * written only when everything was accepted; on a failure they stay as they were and error says
 * why.
 */
#include "ReceiverOptions.h"

#include "TransferProtocol.h"

bool ReceiverOptions::Parse(const QStringList& arguments, const QProcessEnvironment& env, ReceiverOptions* options,
                            QString* error)
{
    ReceiverOptions parsed;
    parsed.port = TransferProtocol::DefaultPort;
    parsed.identity = PanelIdentity::FromEnvironment(env);
    // The pointers lead into parsed, so storing through them sets the field directly. An option
    // given twice keeps its last value.
    const QHash<QString, QString*> withValue = {
        {QStringLiteral("--server"), &parsed.server},
        {QStringLiteral("--drive"), &parsed.drive},
        {QStringLiteral("--key-file"), &parsed.keyFile},
        {QStringLiteral("--model"), &parsed.identity.model},
        {QStringLiteral("--gui-version"), &parsed.identity.guiVersion},
        {QStringLiteral("--system-version"), &parsed.identity.systemVersion},
        {QStringLiteral("--driver-version"), &parsed.identity.driverVersion},
    };
    QString port;
    QString idleTimeout;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        if (option == QLatin1String("--serial")) {
            parsed.serial = true;
        } else if (option == QLatin1String("--runtime")) {
            if (i + 1 >= arguments.size()) {
                *error = QStringLiteral("--runtime needs a program");
                return false;
            }
            parsed.runtimeProgram = arguments.at(i + 1);
            // The rest is taken unread, so the receiver's own options must come before --runtime.
            // With "--serial --runtime prog --port 5", i is 1 and mid(3) hands "--port 5" to prog.
            parsed.runtimeArguments = arguments.mid(i + 2);
            break;
        } else if (withValue.contains(option) || option == QLatin1String("--port")
                   || option == QLatin1String("--idle-timeout")) {
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
                *error = option + QStringLiteral(" needs a value");
                return false;
            }
            // Port and idle time are kept as text until the loop is done, because they still need
            // a number check. Stepping i past the value keeps it from being read as the next
            // option.
            QString* value = option == QLatin1String("--port")           ? &port
                             : option == QLatin1String("--idle-timeout") ? &idleTimeout
                                                                         : withValue.value(option);
            *value = arguments.at(++i);
        } else {
            *error = QStringLiteral("unknown option ") + option;
            return false;
        }
    }
    if (!port.isEmpty()) {
        bool ok = false;
        const uint number = port.toUInt(&ok);
        // The range is checked before the cast to 16 bits, which would turn 70000 into 4464.
        if (!ok || number == 0 || number > 65535) {
            *error = QStringLiteral("--port needs a number from 1 to 65535");
            return false;
        }
        parsed.port = quint16(number);
    }
    if (!idleTimeout.isEmpty()) {
        bool ok = false;
        parsed.idleTimeoutMs = idleTimeout.toInt(&ok);
        // Zero is refused because in the options it means that no time was given and the default
        // holds.
        if (!ok || parsed.idleTimeoutMs <= 0) {
            *error = QStringLiteral("--idle-timeout needs a number of milliseconds");
            return false;
        }
    }
    // A port alone names no link, since it is used only together with --server.
    if (parsed.server.isEmpty() && !parsed.serial && parsed.drive.isEmpty()) {
        *error = QStringLiteral("no link: give --server, --serial or --drive");
        return false;
    }
    *options = parsed;
    return true;
}

QString ReceiverOptions::Usage()
{
    // The default time is filled in from the constant, so the help text follows a change of it.
    return QStringLiteral(
        "usage: QNPanelReceiver [--server HOST] [--port PORT] [--serial] [--drive FOLDER]\n"
        "                       [--model M] [--gui-version V] [--system-version V] [--driver-version V]\n"
        "                       [--key-file FILE] [--idle-timeout MS] [--runtime PROGRAM [ARGS...]]\n"
        "At least one link: --server (the editor's TCP server, port 1103 unless --port),\n"
        "--serial (the USB serial gadget) or --drive (the panel drive's folder).\n"
        "--key-file names the download key's file (default: DownloadKey in the parameter folder);\n"
        "without a key downloads install unchecked.\n"
        "--idle-timeout: the pause after which a partial transfer is dropped (default %1 ms);\n"
        "it must stay below the editor's own time-outs.\n"
        "--runtime starts the panel runtime and restarts it around each install.\n")
        .arg(TransferProtocol::PanelIdleTimeoutMs);
}
