#pragma once
#include <QCoreApplication>
#include <QString>

class QDialog;
class QDialogButtonBox;

// What every panel settings dialog does alike: it deletes itself when
// closed, keeps its size, captions its buttons, opens its help page and
// marks the panel configuration changed when it is accepted.
class SettingsDialogKit
{
    Q_DECLARE_TR_FUNCTIONS(SettingsDialogKit)

public:
    SettingsDialogKit() = delete;

    // Delete on close, the fixed-size hint, no context-help button.
    static void Prepare(QDialog* dialog);
    // OK "确定", Cancel "取消" and Help "帮助", those the box has.
    static void CaptionButtons(QDialogButtonBox* box);
    // "SystemSetting/<page>.htm" of the current help file.
    static void ShowHelp(const QString& page, QDialog* dialog);
    // Every accepted settings dialog marks the panel configuration changed,
    // also when nothing changed.
    static void MarkChanged();
    // The refusal box: title "警告", one OK button.
    static void Warn(QDialog* dialog, const QString& text);
};
