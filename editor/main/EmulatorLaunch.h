#pragma once
// Runs the built project in the emulator on this computer: the panel
// runtime QNPanel, installed beside the editor. The build's runtime package
// is unpacked into the editor's application folder, whose "RunTime" folder
// the emulator then loads as a panel loads its own; the emulator build of
// the macro library and the version file are put where the runtime looks
// for them. The emulator starts detached in the application folder, with
// the mode, the PC links, the panel size and the interface language on its
// command line.
#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QStringList>

class EmulatorLaunch
{
    Q_DECLARE_TR_FUNCTIONS(EmulatorLaunch)

public:
    // The emulator's command line: "true" or "false" for online or offline,
    // the PC links for COM1, COM2 and the Ethernet connection (empty when
    // offline), the panel size as "800*480" and "English" or "Chinese".
    static QStringList Arguments(bool online, const QStringList& links, const QSize& panelSize, bool english);

    // Replaces the emulator's folder by the runtime package's contents and
    // puts the host macro library and the version file in place. False, with
    // nothing started, when the package yields no runtime folder.
    static bool PrepareFolder(const QString& package, const QString& appDir, const QString& hostMacroLib);

    // Starts the emulator detached in the application folder.
    static bool Start(const QString& appDir, const QStringList& arguments);

    // The program that emulates the panel.
    static QString Program();
};
