#include "PagedDialog.h"

#include "DialogKit.h"
#include "Utility.h"

PagedDialog::PagedDialog(QWidget* parent)
    : QDialog(parent)
{
}

PagedDialog::~PagedDialog() = default;

void PagedDialog::FinishPages()
{
    // Loading runs no slot of a page: the connections come last.
    for (DialogPage* page : qAsConst(m_Pages))
        page->Load();
    for (DialogPage* page : qAsConst(m_Pages))
        page->Loaded();
    for (DialogPage* page : qAsConst(m_Pages))
        page->Connect();
    Utility::AdjustChildrenSize(this);
    // The pages' widgets took the size of their texts: a page must not cut
    // them off where a language's words are longer than its form's room.
    for (DialogPage* page : qAsConst(m_Pages)) {
        QWidget* widget = page->PageWidget();
        if (!widget)
            continue;
        QRect held = widget->rect();
        for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            held |= child->geometry();
        widget->resize(held.right() + 1, held.bottom() + 1);
    }
}

bool PagedDialog::CheckPages(QString* failure)
{
    for (DialogPage* page : qAsConst(m_Pages))
        if (!page->Check(failure))
            return false;
    return true;
}

void PagedDialog::accept()
{
    QString failure;
    m_RefusedAsNote = false;
    const bool passed = Check(&failure);
    // A refused OK keeps what the checks before the refusal have read.
    Changed();
    if (!passed) {
        DialogKit::Warn(this, failure, m_RefusedAsNote ? DialogKit::NoteTitle : DialogKit::WarningTitle);
        return;
    }
    for (DialogPage* page : qAsConst(m_Pages))
        page->WriteBack();
    WriteOwn();
    Changed();
    if (!Confirm())
        return;
    Accepted();
    QDialog::accept();
}
