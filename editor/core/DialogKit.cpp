#include "DialogKit.h"

#include "UiService.h"
#include "Utility.h"

#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

void DialogKit::SetWindowFlags(QDialog* dialog, Frame frame)
{
    Qt::WindowFlags flags = dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint;
    if (frame == FixedSize)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    dialog->setWindowFlags(flags);
}

void DialogKit::Prepare(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    SetWindowFlags(dialog);
}

void DialogKit::SetButtonTexts(QDialogButtonBox* box)
{
    if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
        ok->setText(tr("确定"));
    if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
        cancel->setText(tr("取消"));
    if (QPushButton* help = box->button(QDialogButtonBox::Help))
        help->setText(tr("帮助"));
}

void DialogKit::Warn(QWidget* dialog, const QString& text, RefusalTitle title)
{
    UiService::Warning(dialog, title == NoteTitle ? tr("提示") : tr("警告"), text);
}

bool DialogKit::PickColour(QWidget* dialog, QWidget* button, QColor* chosen)
{
    const QColor colour = UiService::Instance()->GetColor(Utility::GetBtnColor(button), dialog, tr("选择颜色"));
    if (!colour.isValid())
        return false;
    Utility::SetBtnColor(button, colour);
    if (chosen)
        *chosen = colour;
    return true;
}

void DialogKit::ShowEntry(QComboBox* box, const QString& text)
{
    int at = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) {
        box->addItem(text);
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
}

void DialogKit::SetVisible(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* widget : widgets) {
        if (widget)
            widget->setVisible(visible);
    }
}
