/*
 * One form serves both creating and renaming, chosen by the record's rename flag, and accept()
 * stores the name only after its checks pass.
 */
#include "AddImgLibDlg.h"

#include "DialogKit.h"
#include "StcCusImgLib.h"
#include "UiService.h"
#include "Utility.h"
#include "ui_addimglibdlg.h"

#include <QPushButton>
#include <QRegExpValidator>

AddImgLibDlg::AddImgLibDlg(StcCusImgLib* lib, const QStringList& usedNames, QWidget* parent)
    : QDialog(parent), ui(new Ui::AddImgLibDlg), lib(lib), usedNames(usedNames)
{
    ui->setupUi(this);
    DialogKit::SetWindowFlags(this);
    // The pattern also matches empty text, so accept() has to test for that itself.
    ui->editName->setValidator(new QRegExpValidator(QRegExp("[^  ]*$", Qt::CaseSensitive), this));
    ui->editName->setFocus();
    ui->BtnBox->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    ui->BtnBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &AddImgLibDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &AddImgLibDlg::reject);
    if (lib && lib->rename) {
        setWindowTitle(tr("重命名图库"));
        ui->editName->setText(lib->name);
    } else {
        setWindowTitle(tr("新建图库"));
        ui->editName->clear();
    }
    Utility::AdjustChildrenSize(this);
}

AddImgLibDlg::~AddImgLibDlg()
{
    delete ui;
}

void AddImgLibDlg::accept()
{
    const QString name = ui->editName->text();
    QString problem;
    // Exact, case-sensitive comparison: with "Lamp" in use, "lamp" is still accepted. A refusal
    // keeps the dialog open with the focus back in the field.
    if (name.isEmpty())
        problem = tr("名称不能为空!");
    else if (usedNames.contains(name))
        problem = tr("已有相同的图库名称，请重新命名！");
    if (!problem.isEmpty()) {
        UiService::Warning(this, tr("警告"), problem);
        ui->editName->setFocus();
        return;
    }
    // Without a record the dialog still closes as accepted, but the name goes nowhere.
    if (lib)
        lib->name = name;
    QDialog::accept();
}
