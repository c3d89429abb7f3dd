/*
 * Shows the old name read-only and overwrites the caller's string only once the new one passes
 * both checks; rejecting leaves it alone.
 */
#include "EditLabelDlg.h"

#include "UiService.h"
#include "ui_editlabeldlg.h"

EditLabelDlg::EditLabelDlg(QString* name, const QStringList& names, QWidget* parent)
    : QDialog(parent), ui(new Ui::EditLabelDlg), m_Name(name), m_Names(names)
{
    ui->setupUi(this);
    ui->editOldLabel->setText(*m_Name);
    ui->editOldLabel->setEnabled(false);
    connect(ui->btnOK, &QPushButton::clicked, this, &EditLabelDlg::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &EditLabelDlg::reject);
}

EditLabelDlg::~EditLabelDlg()
{
    delete ui;
}

void EditLabelDlg::accept()
{
    const QString name = ui->editNewLabel->text();
    if (name.isEmpty()) {
        UiService::Warning(this, tr("警告"), tr("新文本标签名称不能为空!"));
        return;
    }
    // The old name is in this list too, so entering it unchanged is refused like any other
    // duplicate.
    if (m_Names.contains(name)) {
        UiService::Warning(this, tr("警告"), tr("已有相同的文本库名称,请重新命名！"));
        return;
    }
    *m_Name = name;
    QDialog::accept();
}
