#include "MacroFindDlg.h"
#include "DialogKit.h"
#include "ui_macrofinddlg.h"

#include "MacroData.h"
#include "MacroScopes.h"
#include "Utility.h"

#include <QPushButton>
#include <QRegExpValidator>

MacroFindDlg::MacroFindDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MacroFindDlg)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    ui->editFindMacroName->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^[a-zA-Z]{1}[0-9a-zA-Z]*$")), this));
    ui->BtnBox->button(QDialogButtonBox::Ok)->setText(tr("查找"));
    ui->BtnBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    Utility::AdjustChildrenSize(this);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &MacroFindDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

MacroFindDlg::~MacroFindDlg()
{
    delete ui;
}

void MacroFindDlg::accept()
{
    using Scope = MacroScopes::Scope;
    const Qt::CaseSensitivity sensitivity = ui->ckbCaseSensitive->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString text = ui->editFindMacroName->text();
    // The output window knows a macro search by its first line and finds a
    // screen by the number right after "位置: 画面-" or "位置: 窗口-".
    Utility::ClearMessages();
    Utility::ShowMessage(tr("查找宏指令 ") + text + QStringLiteral("..."), 0);
    const QString globalKinds[] = {tr("位置: 全局宏指令-初始化-"), tr("位置: 全局宏指令-关闭-"),
                                   tr("位置: 全局宏指令-定时-"), tr("位置: 全局宏指令-位触发-"),
                                   tr("位置: 全局宏指令-自定义协议-")};
    const QString screenKinds[] = {tr("宏指令-初始化-"), tr("宏指令-关闭-"), tr("宏指令-定时-"), tr("宏指令-位触发-")};
    for (const Scope& scope : MacroScopes::All()) {
        const QString place = scope.kind == Scope::FrameScope   ? tr("位置: 画面-") + scope.text
                              : scope.kind == Scope::PopupScope ? tr("位置: 窗口-") + scope.text
                                                                : QString();
        for (int kind = 0; kind < scope.KindCount(); ++kind) {
            const QList<StcMacro>& list = *scope.set->ListOf(kind);
            for (int i = 0; i < list.size(); ++i) {
                if (QString::compare(list.at(i).name, text, sensitivity) != 0)
                    continue;
                const QString where = scope.kind == Scope::Global ? globalKinds[kind] : place + screenKinds[kind];
                Utility::ShowMessage(where + QString::number(i), 0);
            }
        }
    }
    Utility::ShowMessage(tr("查找结束"), 0);
    QDialog::accept();
}
