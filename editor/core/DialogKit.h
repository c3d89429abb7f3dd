#pragma once
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QWidget>

class QColor;
class QComboBox;
class QDialog;
class QDialogButtonBox;

// What the editor's dialogs do alike, whichever area they belong to: the
// window frame, the captions of the standard buttons, the refusal box and
// the colour buttons. All static. (A dialog's address fields have their
// helpers in the address tools, AddressFields.)
class DialogKit
{
    Q_DECLARE_TR_FUNCTIONS(DialogKit)

public:
    DialogKit() = delete;

    // The widget of that name and kind below `dialog` (of that kind alone
    // for an empty name); a form without it is a programming error and
    // stops the program with the name.
    template<typename T>
    static T* Need(QWidget* dialog, const QString& name)
    {
        T* widget = dialog->findChild<T*>(name);
        if (!widget)
            qFatal("dialog without widget %s %s", T::staticMetaObject.className(), qPrintable(name));
        return widget;
    }

    enum Frame
    {
        FixedSize,   // the fixed-size dialog hint (Windows draws a thin frame)
        Resizable,
    };
    // No context-help button in the title bar; with FixedSize the
    // fixed-size dialog hint as well.
    static void SetWindowFlags(QDialog* dialog, Frame frame = FixedSize);
    // A dialog made for one opening: it deletes itself when it closes, has
    // the fixed-size hint and no context-help button.
    static void Prepare(QDialog* dialog);
    // OK "确定", Cancel "取消", Help "帮助", those the box has; then the
    // box is made wide enough for them (FitButtonBox).
    static void SetButtonTexts(QDialogButtonBox* box);
    // The forms give their button boxes a fixed width drawn for the Chinese
    // captions, where a longer caption ("Cancel") is cut: a box placed by
    // its own geometry (not by a layout) too narrow for a caption grows to
    // the width its captions need, toward the side its buttons keep to, as far
    // as its parent's width allows. A box wide enough stays as it is.
    static void FitButtonBox(QDialogButtonBox* box);
    // The refusal box: title "警告" (or, for a refusal that is a note,
    // "提示"), one OK button.
    enum RefusalTitle
    {
        WarningTitle,
        NoteTitle,
    };
    static void Warn(QWidget* dialog, const QString& text, RefusalTitle title = WarningTitle);

    // Colour chooser titled "选择颜色" starting from `start`, or from the
    // colour `button` shows when `start` is not valid; a chosen colour is
    // shown on the button and returned through `chosen`. False when the
    // user cancelled (nothing changes).
    static bool PickColour(QWidget* dialog, QWidget* button, QColor* chosen = nullptr,
                           const QColor& start = QColor());
    // Makes `text` the combo box's current entry, adding it at the end when
    // the list lacks it: a stored value the lists do not offer (a font
    // family not installed here, a size out of the list) stays as stored
    // through a dialog's OK.
    static void ShowEntry(QComboBox* box, const QString& text);
    // Shows or hides each widget of the list (null ones are skipped).
    static void SetVisible(const QList<QWidget*>& widgets, bool visible);
    // A scale's end value as its field shows it: a whole number in all its
    // digits, as the field takes it and OK reads it back (six significant
    // digits would show 1234567 as "1.23457e+06", which reads back as
    // another number, or as none where whole numbers are compared); any
    // other number in six significant digits.
    static QString ScaleValueText(double value);

    // The save-file dialog for files of one suffix (given without the dot).
    // The open dialogs list only files with that suffix, so a name typed
    // without it gets it; when that names an existing file the user is
    // asked before it is replaced (the dialog asked about the name typed).
    // "" when the user cancels.
    static QString AskSavePath(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                               const QString& suffix);

};
