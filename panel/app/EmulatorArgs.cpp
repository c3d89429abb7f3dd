#include "EmulatorArgs.h"

EmulatorArgs EmulatorArgs::Parse(const QStringList& arguments)
{
    EmulatorArgs result;
    if (arguments.size() != 6)
        return result;
    const QString mode = arguments.at(0);
    if (mode != QLatin1String("true") && mode != QLatin1String("false"))
        return result;
    const QStringList size = arguments.at(4).split(QLatin1Char('*'));
    bool wide = false;
    bool high = false;
    const int width = size.value(0).toInt(&wide);
    const int height = size.value(1).toInt(&high);
    if (size.size() != 2 || !wide || !high || width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return result;
    result.emulated = true;
    result.online = mode == QLatin1String("true");
    result.links = arguments.mid(1, 3);
    result.panelSize = QSize(width, height);
    result.english = arguments.at(5) == QLatin1String("English");
    return result;
}

QProcessEnvironment EmulatorArgs::Environment(const QProcessEnvironment& env, const QString& workingDir) const
{
    QProcessEnvironment result = env;
    if (!emulated)
        return result;
    if (!result.contains(QStringLiteral("QNPANEL_ROOT")))
        result.insert(QStringLiteral("QNPANEL_ROOT"), workingDir + QStringLiteral("/Emulator"));
    if (!result.contains(QStringLiteral("HMI_DIR")))
        result.insert(QStringLiteral("HMI_DIR"), workingDir);
    // The panel's outside programs (reboot, date and hwclock, mount) would
    // act on the computer: the emulated panel records them instead.
    if (!result.contains(QStringLiteral("QNPANEL_COMMAND_LOG")))
        result.insert(QStringLiteral("QNPANEL_COMMAND_LOG"), workingDir + QStringLiteral("/Emulator/commands.log"));
    if (!online)
        return result;
    // The PC's ports stand in for the panel's device files: COM1 is ttyO1
    // (RS485), COM2 is ttyO0 (RS232) or ttyO3 (RS485, RS422).
    const struct
    {
        int link;
        const char* variable;
    } devices[] = {{0, "QNPANEL_DEV_TTYO1"}, {1, "QNPANEL_DEV_TTYO0"}, {1, "QNPANEL_DEV_TTYO3"}};
    for (const auto& device : devices) {
        const QString variable = QLatin1String(device.variable);
        const QString port = links.value(device.link);
        if (!port.isEmpty() && !result.contains(variable))
            result.insert(variable, port);
    }
    return result;
}

QString EmulatorArgs::ScreenType() const
{
    const QSize landscape(qMax(panelSize.width(), panelSize.height()), qMin(panelSize.width(), panelSize.height()));
    return landscape == QSize(1024, 600) ? QStringLiteral("QN10100") : QString();
}
