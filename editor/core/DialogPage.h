#pragma once
class QString;
class QWidget;

// One page of a dialog, bound to the part of the edited value it shows: a
// page keeps that part through a Bind of its own (with whatever it edits)
// and writes every change into it at once, emitting its changed() signal,
// which every page has. The dialog (PagedDialog) prepares a page when it
// adds it, loads every page before it connects any, so that loading runs
// no slot, checks them at OK and then has them write back what they do not
// write at once. A family adds a page of its own (pens, axes, columns ...)
// by deriving it from this and from the Qt class it is (a widget with its
// own form, or an object over widgets of the dialog's form).
class DialogPage
{
public:
    virtual ~DialogPage() = default;

    // Fills what does not depend on the value (lists of choices, button
    // groups); a page that takes what it fills from the dialog has a
    // Prepare of its own with those arguments.
    void Prepare() {}
    // The widgets from the bound part, running no slot.
    virtual void Load() = 0;
    // Every page of the dialog is loaded: a page that shows something of
    // the pages it leads (the language row, the text rows) shows it now.
    virtual void Loaded() {}
    // The page's own connections.
    virtual void Connect() = 0;
    // OK's check of the page; false with the refusal's text in `failure`.
    virtual bool Check(QString* failure);
    // OK, after the checks passed: what the page does not write at once.
    virtual void WriteBack() {}
    // The widget that takes the size of its contents once the dialog's
    // texts have theirs: the page itself when it is a widget.
    virtual QWidget* PageWidget();
};
