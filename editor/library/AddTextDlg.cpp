/*
 * The request record carries the defaults in and the answer out; it is written only when accept()
 * succeeds, so it must outlive the dialog.
 */
#include "AddTextDlg.h"

#include "DialogKit.h"
#include "StcTextLibReq.h"
#include "UiService.h"
#include "ui_addtextdlg.h"

AddTextDlg::AddTextDlg(StcTextLibReq* request, const QStringList& names, QWidget* parent)
    : QDialog(parent), ui(new Ui::AddTextDlg), m_Request(request), m_Names(names)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    if (m_Request->modify) {
        setWindowTitle(tr("修改文本状态"));
        ui->editTextName->setEnabled(false);
        ui->spStatusNum->setValue(m_Request->stateCount);
        ui->editTextName->setText(m_Request->name);
    } else {
        // The request's name serves as a prefix: "Text" with 3 existing names proposes "Text3".
        // That may already be taken, which accept() checks.
        ui->editTextName->setText(m_Request->name + QString::number(m_Names.size()));
    }
    connect(ui->btnOK, &QPushButton::clicked, this, &AddTextDlg::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &AddTextDlg::reject);
}

AddTextDlg::~AddTextDlg()
{
    delete ui;
}

void AddTextDlg::accept()
{
    const QString name = ui->editTextName->text();
    if (name.isEmpty()) {
        UiService::Warning(this, tr("警告"), tr("名称不能为空!"));
        return;
    }
    // In modify mode the name field is locked, so finding the library's own name in the list is no
    // conflict.
    if (!m_Request->modify && m_Names.contains(name)) {
        UiService::Warning(this, tr("警告"), tr("已有相同的文本库名称,请重新命名！"));
        return;
    }
    m_Request->name = name;
    m_Request->stateCount = quint16(ui->spStatusNum->value());
    QDialog::accept();
}
