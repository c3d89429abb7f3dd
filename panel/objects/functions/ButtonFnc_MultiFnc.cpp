/*
 * Reads a list of functions from one record, owns them and passes a touch to them in list order.
 * Press can hold back entries and note it in m_ScreenOwed; Release then runs the release work
 * first and the held entries after it. CanAct asks all entries before either passes the touch on.
 */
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
    // s_Depth counts the multi-functions around this one: the fourth level sees 3 and is read, a
    // fifth sees 4 and is refused.
    if (s_Depth >= MaxDepth) {
        WarnOnce(lcScreens(), QStringLiteral("multi-functions nested deeper than %1: the record is damaged").arg(MaxDepth));
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    ++s_Depth;
    // The count is unsigned, so a byte of -56 means 200 entries.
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
    const bool hold = ActsAtRelease();
    for (BaseButtonFnc* entry : m_Entries) {
        if (hold && entry->ChangesScreen() && entry->IsActOnPress()) {
            // Repeated presses set the flag again without adding up, so a held entry runs once at
            // the release.
            m_ScreenOwed = true;
            continue;
        }
        entry->Press();
    }
}

bool ButtonFnc_MultiFnc::CanAct()
{
    for (BaseButtonFnc* entry : m_Entries) {
        if (!entry->CanAct())
            return false;
    }
    return true;
}

bool ButtonFnc_MultiFnc::ActsAtRelease() const
{
    for (const BaseButtonFnc* entry : m_Entries) {
        if (entry->ActsAtRelease())
            return true;
    }
    return false;
}

bool ButtonFnc_MultiFnc::ChangesScreen() const
{
    for (const BaseButtonFnc* entry : m_Entries) {
        if (entry->ChangesScreen())
            return true;
    }
    return false;
}

void ButtonFnc_MultiFnc::Release()
{
    // The screen changes were the press's, which was allowed: they are
    // owed even when the release's own writes are refused now.
    const bool owed = m_ScreenOwed;
    // Cleared on every release, so a later one without its own held press opens nothing.
    m_ScreenOwed = false;
    if (CanAct()) {
        for (BaseButtonFnc* entry : m_Entries)
            entry->Release();
    }
    if (!owed)
        return;
    // No list of held entries is kept; the same test as in Press finds them again.
    for (BaseButtonFnc* entry : m_Entries) {
        if (entry->ChangesScreen() && entry->IsActOnPress())
            entry->Press();
    }
}

// Code 15.
[[maybe_unused]] static const bool s_ButtonFnc_MultiFncRegistered =
    ButtonFncFactory::Register(15, "ButtonFnc_MultiFnc", &ButtonFncFactory::Make<ButtonFnc_MultiFnc>);
