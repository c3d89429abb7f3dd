#include "EditPicGroupDlg.h"
#include "StcImgList.h"
#include "ui_editpicgroupdlg.h"

// Interface only for now: the editor's behaviour follows.
EditPicGroupDlg::EditPicGroupDlg(StcImgList* pictures, int stateCount, QWidget* parent)
    : QDialog(parent), ui(new Ui::EditPicGroupDlg), m_Pictures(pictures), m_StateCount(stateCount),
      m_OpenedEmpty(pictures->paths.isEmpty())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
}

EditPicGroupDlg::~EditPicGroupDlg()
{
    delete ui;
}

void EditPicGroupDlg::btnOKClicked()
{
    accept();
}

void EditPicGroupDlg::btnLibImportImgClicked()
{
}

void EditPicGroupDlg::btnExtImportImgClicked()
{
}

void EditPicGroupDlg::btnExportImgClicked()
{
}

void EditPicGroupDlg::btnCopyClicked()
{
}

void EditPicGroupDlg::btnPasteClicked()
{
}

void EditPicGroupDlg::btnTurnUpClicked()
{
}

void EditPicGroupDlg::btnTurnDownClicked()
{
}

void EditPicGroupDlg::btnDelClicked()
{
}

void EditPicGroupDlg::btnHelpClicked()
{
}

void EditPicGroupDlg::slotSceneItemSelected()
{
}

void EditPicGroupDlg::slotDoubleClickedImgItem()
{
}

void EditPicGroupDlg::OnSceneContextMenuShow()
{
}

void EditPicGroupDlg::slotSelectColorClicked()
{
}

void EditPicGroupDlg::slotProMsg_triggered()
{
}
