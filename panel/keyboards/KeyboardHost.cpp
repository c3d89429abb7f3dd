#include "KeyboardHost.h"

#include "ASCIIKey.h"
#include "CSVFileDlg.h"
#include "KeyBuff.h"
#include "KeyboardForm.h"
#include "NumberKey.h"
#include "PyKeyBoard.h"
#include "SetDateTime.h"
#include "UserLogin.h"

#include <QWidget>

namespace {

QWidget* BuildKeyboard(quint8 kind, QWidget* page)
{
    switch (kind) {
    case KeyBuff::NumberKeyboard:
        return new NumberKey(page);
    case KeyBuff::AsciiKeyboard:
        return new ASCIIKey(page);
    case KeyBuff::PinyinKeyboard:
        return new PyKeyBoard(page);
    default:
        return nullptr;
    }
}

QWidget* BuildDialog(quint8 dialog, QWidget* page)
{
    switch (dialog) {
    case KeyBuff::LoginDialog:
        return new UserLogin(page);
    case KeyBuff::DateTimeDialog:
        return new SetDateTime(page);
    case KeyBuff::CsvImportDialog:
        return new CSVFileDlg(page);
    default:
        // an unknown request is dropped so that it does not bar every later
        // system dialog
        g_KeyBuff.CloseSysKey();
        return nullptr;
    }
}

} // namespace

QWidget* KeyboardHost::Serve(QWidget* page, const std::function<void()>& announce)
{
    if (!page)
        return nullptr;
    const quint8 dialog = g_KeyBuff.GetSysKey();
    const bool isDialog = dialog >= KeyBuff::LoginDialog && dialog <= KeyBuff::CsvImportDialog;
    QWidget* widget = nullptr;
    if (dialog == KeyBuff::NoDialog)
        widget = BuildKeyboard(g_KeyBuff.OpenKey(), page);
    else if (isDialog)
        widget = BuildDialog(dialog, page);
    else if (g_KeyBuff.OpenKey() == KeyBuff::AsciiKeyboard)
        widget = BuildKeyboard(KeyBuff::AsciiKeyboard, page);
    if (!widget)
        return nullptr;
    KeyboardForm::CentreOver(widget, page);
    if (isDialog) {
        widget->show();
        announce();
    } else {
        announce();
        widget->show();
    }
    return widget;
}
