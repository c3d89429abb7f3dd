#pragma once
// The runtime's report lines. The panel has no console of its own; what it
// reports goes to the standard error of the process, where a test or a
// developer reads it:
// - qnpanel.screens: error pages (warning), object types and faces that are
//   not built yet or unknown, pictures that do not load (warning, each once),
//   frames and windows shown (debug);
// - qnpanel.banner: what the communication-error banner is handed (debug);
// - qnpanel.comm: each channel's block as read and each poll list it is
//   given (debug);
// - qnpanel.transfer: the receiver of downloads and uploads: links that
//   come and go, exchanges and installs (info), refused transfers (warning);
// - qnpanel.data: the history data, the operation log and the retained
//   registers: tables set aside, exports refused, stores that failed
//   (warning).
// Debug lines are off unless QT_LOGGING_RULES switches them on
// ("qnpanel.*.debug=true").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScreens)
Q_DECLARE_LOGGING_CATEGORY(lcBanner)
Q_DECLARE_LOGGING_CATEGORY(lcComm)
Q_DECLARE_LOGGING_CATEGORY(lcTransfer)
Q_DECLARE_LOGGING_CATEGORY(lcData)

// A warning line reported once per process: a damaged or unknown part that
// every refresh or every screen would meet again.
void WarnOnce(const QLoggingCategory& category, const QString& line);
