#include "WarningDlg.h"
#include "ui_warningdlg.h"

#include "HMI.h"

#include <QCloseEvent>

WarningDlg::WarningDlg(const QString& message, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::WarningDlg)
{
    ui->setupUi(this);
    setWindowTitle(tr("提示"));
    ui->lbMsg->setText(message);
    setAttribute(Qt::WA_DeleteOnClose);
    // No title-bar buttons but the (ineffective) close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setFixedSize(302, 88);
    ui->progressBar->setRange(0, 0);

    // The finish signal comes from the worker that ended last. Listen first,
    // then look: a worker that ended before the box listened is seen by the
    // count, one that ends afterwards by the signal.
    if (g_HMI) {
        connect(g_HMI, &HMI::signalAllThreadFinished, this, &WarningDlg::OnAllThreadFinished,
                Qt::QueuedConnection);
    }
    if (!g_HMI || g_HMI->RunningWorkers() == 0)
        QMetaObject::invokeMethod(this, &WarningDlg::OnAllThreadFinished, Qt::QueuedConnection);
}

WarningDlg::~WarningDlg()
{
    delete ui;
}

void WarningDlg::closeEvent(QCloseEvent* event)
{
    if (!m_Closable) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void WarningDlg::reject()
{
    if (m_Closable)
        QDialog::reject();
}

void WarningDlg::OnAllThreadFinished()
{
    if (m_Closable)
        return;
    m_Closable = true;
    close();
}
