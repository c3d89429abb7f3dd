#include "PanelLog.h"

Q_LOGGING_CATEGORY(lcScreens, "qnpanel.screens", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBanner, "qnpanel.banner", QtInfoMsg)
Q_LOGGING_CATEGORY(lcComm, "qnpanel.comm", QtInfoMsg)
