#include "ImgLibDlg.h"

ImgLibDlg::ImgLibDlg(StcImgList* selection, int mode, QWidget* parent)
    : QDialog(parent), selection(selection), mode(mode)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

ImgLibDlg::~ImgLibDlg() = default;
