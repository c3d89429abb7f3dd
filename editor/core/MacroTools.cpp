/*
 * Shows macro warnings on the GUI thread and decodes compiler messages.
 */
#include "MacroTools.h"

#include "UiService.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QThread>

void MacroTools::Warn(const QString& text)
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Widgets belong to the GUI thread; elsewhere, or without an application object, the text is
    // dropped.
    if (app && QThread::currentThread() == app->thread())
        UiService::Warning(nullptr, Utility::tr("警告"), text);
}

QString MacroTools::DecodeOutput(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromLocal8Bit(nul < 0 ? bytes : bytes.left(nul));
}
