#include "ButtonFnc_MultiFnc.h"

#include "PanelLog.h"
#include "NewButtonFnc.h"

namespace MultiFncRead {
// How many multi-functions are being read, one inside the other.
int s_Depth = 0;
} // namespace MultiFncRead

ButtonFnc_MultiFnc::ButtonFnc_MultiFnc(QDataStream& stream, const ObjectContext& context)
{
    using MultiFncRead::s_Depth;
    qint8 count = 0;
    stream >> count;
    if (s_Depth >= MaxDepth) {
        WarnOnce(lcScreens(), QStringLiteral("multi-functions nested deeper than %1: the record is damaged").arg(MaxDepth));
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    ++s_Depth;
    for (int i = 0; i < quint8(count) && stream.status() == QDataStream::Ok; ++i) {
        BaseButtonFnc* entry = nullptr;
        if (NewButtonFnc(stream, entry, context))
            m_Entries.append(entry);
    }
    --s_Depth;
}

ButtonFnc_MultiFnc::~ButtonFnc_MultiFnc()
{
    qDeleteAll(m_Entries);
}

void ButtonFnc_MultiFnc::Press()
{
    if (!CanAct())
        return;
    for (BaseButtonFnc* entry : m_Entries)
        entry->Press();
}

bool ButtonFnc_MultiFnc::CanAct()
{
    for (BaseButtonFnc* entry : m_Entries) {
        if (!entry->CanAct())
            return false;
    }
    return true;
}

void ButtonFnc_MultiFnc::Release()
{
    if (!CanAct())
        return;
    for (BaseButtonFnc* entry : m_Entries)
        entry->Release();
}

// Code 15.
[[maybe_unused]] static const bool s_ButtonFnc_MultiFncRegistered =
    ButtonFncFactory::Register(15, "ButtonFnc_MultiFnc", &ButtonFncFactory::Make<ButtonFnc_MultiFnc>);
