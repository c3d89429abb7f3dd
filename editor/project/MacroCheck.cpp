/*
 * Checks the lists of one macro set on a worker thread, in the order of a table chosen by
 * isGlobal, and leaves the first failure in checkResult.
 */
#include "MacroCheck.h"

#include "EditorGlobals.h"
#include "MacroData.h"
#include "Utility.h"

#include <QMutexLocker>

MacroCheck::MacroCheck(const MacroData& macros, QObject* parent)
    : QThread(parent)
    , m_Macros(macros)
{
}

MacroCheck::~MacroCheck()
{
    wait();
}

void MacroCheck::run()
{
    // The loops below hold references into the set's lists, so the lock must last until run
    // returns.
    QMutexLocker locker(&g_MacroMutex);
    checkResult.clear();

    struct CheckedList
    {
        int kind;
        QString title;
    };
    // A global set skips Close and a screen set skips Protocol, so macros in those lists are not
    // checked.
    const QList<CheckedList> lists = m_Macros.isGlobal
        ? QList<CheckedList>{{StcMacro::Init, tr("全局初始化宏指令")},
                             {StcMacro::Timer, tr("全局定时宏指令")},
                             {StcMacro::BitTrigger, tr("全局位触发宏指令")},
                             {StcMacro::Protocol, tr("用户自定义协议")}}
        : QList<CheckedList>{{StcMacro::Init, tr("初始化宏指令")},
                             {StcMacro::Close, tr("关闭宏指令")},
                             {StcMacro::Timer, tr("定时宏指令")},
                             {StcMacro::BitTrigger, tr("位触发宏指令")}};

    for (const CheckedList& list : lists) {
        // ListOf has a case for each kind in the two tables, so this pointer is never null.
        for (const StcMacro& macro : *m_Macros.ListOf(list.kind)) {
            QString compilerOutput;
            if (Utility::CheckMacroSyntax(macro.source, compilerOutput))
                continue;
            checkResult = list.title + macro.TreeText(list.kind) + tr("语法错误！");
            return;
        }
    }
}
