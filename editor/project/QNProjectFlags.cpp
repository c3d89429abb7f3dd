/*
 * Keeps two process-wide sets of change flags, one flag per kind of change: one set counts from
 * the last save, the other from the last backup. SetModified writes both sets, while the backup
 * set can also be changed and cleared without touching the save set. A kind outside 0 to
 * ChangeKindCount - 1 is ignored when set and reads as unchanged.
 */
#include "QNProject.h"

namespace {
struct ChangeFlags
{
    bool sinceSave[QNProject::ChangeKindCount] = {};
    bool sinceBackup[QNProject::ChangeKindCount] = {};
};
ChangeFlags s_ChangeFlags;

bool ValidChangeKind(int kind)
{
    return kind >= 0 && kind < QNProject::ChangeKindCount;
}
} // namespace

void QNProject::SetModified(int kind, bool value)
{
    if (!ValidChangeKind(kind))
        return;
    s_ChangeFlags.sinceSave[kind] = value;
    s_ChangeFlags.sinceBackup[kind] = value;
}

void QNProject::SetBackupModified(int kind, bool value)
{
    if (ValidChangeKind(kind))
        s_ChangeFlags.sinceBackup[kind] = value;
}

bool QNProject::IsBackupModified(int kind)
{
    return ValidChangeKind(kind) && s_ChangeFlags.sinceBackup[kind];
}

bool QNProject::AnyBackupModified()
{
    for (bool flag : s_ChangeFlags.sinceBackup)
        if (flag)
            return true;
    return false;
}

void QNProject::ClearBackupModified()
{
    for (bool& flag : s_ChangeFlags.sinceBackup)
        flag = false;
}

// The backup flags stay as they are, so a change that has not been backed up is still reported
// after this.
void QNProject::ClearModified()
{
    for (bool& flag : s_ChangeFlags.sinceSave)
        flag = false;
}

bool QNProject::GetChangeText(QString& text)
{
    const QString kindTexts[ChangeKindCount] = {
        tr("画面有改动;"),       tr("宏指令有改动;"),           tr("工程有改动;"),
        tr("触摸屏参数有改动;"), tr("触摸屏配置有改动;"),       tr("控件属性设置有改动;"),
        QString(),               QString(),
    };
    text.clear();
    int n = 1;
    // Only set kinds take a number: with kinds 1 and 4 set, the lines start with "1." and "2.".
    // When none is set, n stays 1 and the result is false.
    for (int kind = 0; kind < ChangeKindCount; ++kind) {
        if (!s_ChangeFlags.sinceSave[kind])
            continue;
        text += QString::number(n) + ". " + kindTexts[kind] + "\n";
        ++n;
    }
    return n > 1;
}
