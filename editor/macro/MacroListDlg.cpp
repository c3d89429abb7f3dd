#include "MacroListDlg.h"
#include "DialogKit.h"
#include "ui_macrolistdlg.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MacroData.h"
#include "MacroScopes.h"
#include "MyTableWidgetItem.h"
#include "Utility.h"

#include <QButtonGroup>
#include <QPushButton>

MacroListDlg::MacroListDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MacroListDlg)
    , btngpShowType(nullptr)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    Init();
}

MacroListDlg::~MacroListDlg()
{
    delete ui;
}

void MacroListDlg::Init()
{
    btngpShowType = new QButtonGroup(this);
    btngpShowType->addButton(ui->rdoMacroShowAll, 0);
    btngpShowType->addButton(ui->rdoMacroShowSpecify, 1);
    ui->rdoMacroShowAll->setChecked(true);
    for (const MacroScopes::Scope& scope : MacroScopes::All())
        ui->cbMacroShowSpecify->addItem(scope.kind == MacroScopes::Scope::Global ? tr("全局") : scope.text);
    btngpShowTypeClicked(0);
    ui->tableMacroList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->BtnBox->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    ui->BtnBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    Utility::AdjustChildrenSize(this);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btngpShowType, &QButtonGroup::idClicked, this,
            &MacroListDlg::btngpShowTypeClicked);
    connect(ui->cbMacroShowSpecify, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MacroListDlg::cbMacroShowSpecifyIndexChanged);
    connect(ui->tableMacroList, &QTableWidget::cellDoubleClicked, this, &MacroListDlg::tableMacroListDoubleClicked);
}

void MacroListDlg::ClearTable()
{
    ui->tableMacroList->clearContents();
    ui->tableMacroList->setRowCount(0);
}

void MacroListDlg::ListScope(const MacroScopes::Scope& scope)
{
    QTableWidget* table = ui->tableMacroList;
    const QString scopeText = scope.kind == MacroScopes::Scope::Global ? tr("全局") : scope.text;
    for (int kind = 0; kind < scope.KindCount(); ++kind) {
        for (const StcMacro& macro : *scope.set->ListOf(kind)) {
            const int row = table->rowCount();
            table->insertRow(row);
            table->setItem(row, 0, new MyTableWidgetItem(scopeText));
            table->setItem(row, 1, new MyTableWidgetItem(macro.TreeText(kind)));
        }
    }
}

void MacroListDlg::btngpShowTypeClicked(int id)
{
    ui->cbMacroShowSpecify->setVisible(id == 1);
    ClearTable();
    if (id == 0) {
        for (const MacroScopes::Scope& scope : MacroScopes::All())
            ListScope(scope);
    } else if (id == 1) {
        cbMacroShowSpecifyIndexChanged(ui->cbMacroShowSpecify->currentIndex());
    }
}

void MacroListDlg::cbMacroShowSpecifyIndexChanged(int index)
{
    ClearTable();
    // the combo box lists the scopes in the order MacroScopes gives them
    const QList<MacroScopes::Scope> scopes = MacroScopes::All();
    if (index < 0 || index >= scopes.size())
        return;
    ListScope(scopes.at(index));
}

void MacroListDlg::tableMacroListDoubleClicked(int row, int /*column*/)
{
    const QTableWidgetItem* item = ui->tableMacroList->item(row, 0);
    if (!item || !g_HMI || !g_HMI->editForm)
        return;
    bool ok = false;
    const int number = item->text().left(3).toInt(&ok);
    if (!ok)
        return;
    // frames first: a pop-up window of the same number is not reached
    FrameEditForm* form = g_HMI->editForm;
    for (int i = 0; i < form->frameList.size(); ++i) {
        if (form->frameList.at(i)->Number() == number) {
            form->ShowListedScreen(FrameEditForm::FrameScreens, i);
            return;
        }
    }
    for (int i = 0; i < form->popupList.size(); ++i) {
        if (form->popupList.at(i)->Number() == number) {
            form->ShowListedScreen(FrameEditForm::PopupScreens, i);
            return;
        }
    }
}
