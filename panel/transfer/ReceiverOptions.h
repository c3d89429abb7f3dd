#pragma once
// The receiver's command line:
//   QNPanelReceiver [--server HOST] [--port PORT] [--serial] [--drive FOLDER]
//                   [--model M] [--gui-version V] [--system-version V]
//                   [--driver-version V] [--key-file FILE] [--idle-timeout MS]
//                   [--runtime PROGRAM [ARGS...]]
// At least one of --server, --serial and --drive names a link. Everything
// after --runtime is the runtime's own command line. The model and the
// versions default to the environment (PanelIdentity). --key-file names the
// download key's file in place of the one of the parameter folder
// (DownloadKey), for the receiver and the runtime it starts. --idle-timeout
// sets the pause after which a partial transfer is dropped (for an editor
// whose own time-outs are shorter than usual, as in tests).
#include "PanelIdentity.h"

#include <QProcessEnvironment>
#include <QStringList>

struct ReceiverOptions
{
    QString server;
    quint16 port = 0;
    bool serial = false;
    QString drive;
    QString keyFile;
    int idleTimeoutMs = 0;   // 0: TransferProtocol::PanelIdleTimeoutMs
    QString runtimeProgram;
    QStringList runtimeArguments;
    PanelIdentity identity;

    // arguments without the program name; false with error set.
    static bool Parse(const QStringList& arguments, const QProcessEnvironment& env, ReceiverOptions* options,
                      QString* error);
    static QString Usage();
};
