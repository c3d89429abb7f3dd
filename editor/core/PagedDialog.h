#pragma once
#include "DialogPage.h"

#include <QDialog>
#include <QList>
#include <utility>

// A dialog that edits a value through bound pages (DialogPage) and widgets
// of its own. Its constructor, after its form's setupUi, adds each page
// with the part of the value it edits, in one line:
//   AddPage(ui->face)->Bind(&d.face, &brush, &faceStyle);
//   AddPage(ui->flashing, modes)->Bind(&d.flashing);   // Prepare(modes)
//   ... its own widgets, filled from the value ...
//   FinishPages();                                     // loaded, then connected
//   ... its own connections ...
// A page's change runs Changed(). OK runs Check (the pages' checks in their
// order unless the dialog gives its own order); the first refusal is shown
// and the dialog stays open. Then every page writes back, then the dialog's
// own fields (WriteOwn); a Confirm the user declines keeps the dialog open;
// then Accepted().
class PagedDialog : public QDialog
{
    Q_OBJECT
public:
    ~PagedDialog() override;

public Q_SLOTS:
    void accept() override;

protected:
    explicit PagedDialog(QWidget* parent);

    // Prepares `page` (with `prepare`, where its Prepare takes something),
    // adds it after the pages added so far and returns it for its Bind.
    template<typename Page, typename... Args>
    Page* AddPage(Page* page, Args&&... prepare)
    {
        page->Prepare(std::forward<Args>(prepare)...);
        m_Pages.append(page);
        connect(page, &Page::changed, this, [this] { Changed(); });
        return page;
    }
    // Loads every page in the order added, tells them all are loaded,
    // connects them, and gives labels, boxes and pages the size of their
    // texts (a page grows to hold them). Run once the dialog's own widgets
    // are filled.
    void FinishPages();
    // The pages' checks in the order added.
    bool CheckPages(QString* failure);

    // The edited value changed (a preview repaints).
    virtual void Changed() {}
    // OK's checks; false with the refusal's text.
    virtual bool Check(QString* failure) { return CheckPages(failure); }
    // Writes the dialog's own fields at OK, after the pages.
    virtual void WriteOwn() {}
    // After the write-back: the user may still go back to editing (a
    // question about settings that are usable but doubtful); false keeps
    // the dialog open.
    virtual bool Confirm() { return true; }
    // OK has written everything back, just before the dialog closes.
    virtual void Accepted() {}
    // A check that refuses with a note rather than a warning (title "提示")
    // says so before it returns false.
    void RefuseAsNote() { m_RefusedAsNote = true; }

private:
    QList<DialogPage*> m_Pages;
    bool m_RefusedAsNote = false;
};
