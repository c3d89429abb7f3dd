#pragma once
// Report lines of the button functions (qnpanel.screens): a damaged record
// or an action whose service the panel does not have yet is reported once
// per process, however many buttons meet it.
#include <QString>

namespace FncReport {

void Once(const QString& line);

} // namespace FncReport
