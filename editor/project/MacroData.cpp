#include "MacroData.h"

#include "EditorGlobals.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QDataStream>
#include <QMutexLocker>

namespace MacroDataStream {
void WriteList(QDataStream& s, const QList<StcMacro>& list)
{
    const int count = StcMacro::WriteListCount(s, list.size());
    for (int i = 0; i < count; ++i)
        list[i].SaveToStream(s);
}

void ReadList(QDataStream& s, QList<StcMacro>& list, const RecordContext& context)
{
    list.clear();
    quint8 count = 0;
    s >> count;
    for (int i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        StcMacro macro;
        macro.LoadFromStream(s, context);
        if (s.status() == QDataStream::Ok)
            list << macro;
    }
}
} // namespace MacroDataStream

MacroData::MacroData(QObject* parent)
    : QThread(parent)
{
}

MacroData::~MacroData()
{
    // a running check reads the lists that go with this object
    wait();
}

QList<StcMacro>* MacroData::ListOf(int kind)
{
    return const_cast<QList<StcMacro>*>(static_cast<const MacroData*>(this)->ListOf(kind));
}

const QList<StcMacro>* MacroData::ListOf(int kind) const
{
    switch (kind) {
    case StcMacro::Init:
        return &initMacros;
    case StcMacro::Close:
        return &closeMacros;
    case StcMacro::Timer:
        return &timerMacros;
    case StcMacro::BitTrigger:
        return &bitTriggerMacros;
    case StcMacro::Protocol:
        return &protocolMacros;
    default:
        return nullptr;
    }
}

int MacroData::SaveToStream(QDataStream& s) const
{
    for (const QList<StcMacro>* list : {&initMacros, &closeMacros, &timerMacros, &bitTriggerMacros, &protocolMacros})
        MacroDataStream::WriteList(s, *list);
    return 0;
}

int MacroData::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    for (QList<StcMacro>* list : {&initMacros, &closeMacros, &timerMacros, &bitTriggerMacros})
        MacroDataStream::ReadList(s, *list, context);
    // the user-defined protocols came with V104T01
    if (!context.ProjectAtLeast("V104T01"))
        protocolMacros.clear();
    else
        MacroDataStream::ReadList(s, protocolMacros, context);
    return 0;
}

void MacroData::run()
{
    QMutexLocker locker(&g_MacroMutex);
    checkResult.clear();

    struct CheckedList
    {
        int kind;
        QString title;
    };
    const QList<CheckedList> lists = isGlobal
        ? QList<CheckedList>{{StcMacro::Init, tr("全局初始化宏指令")},
                             {StcMacro::Timer, tr("全局定时宏指令")},
                             {StcMacro::BitTrigger, tr("全局位触发宏指令")},
                             {StcMacro::Protocol, tr("用户自定义协议")}}
        : QList<CheckedList>{{StcMacro::Init, tr("初始化宏指令")},
                             {StcMacro::Close, tr("关闭宏指令")},
                             {StcMacro::Timer, tr("定时宏指令")},
                             {StcMacro::BitTrigger, tr("位触发宏指令")}};

    for (const CheckedList& list : lists) {
        for (const StcMacro& macro : *ListOf(list.kind)) {
            QString compilerOutput;
            if (Utility::CheckMacroSyntax(macro.source, compilerOutput))
                continue;
            checkResult = list.title + macro.TreeText(list.kind) + tr("语法错误！");
            return;
        }
    }
}
