#pragma once
#include "UiService.h"

#include <QCoreApplication>
#include <QDialog>
#include <QList>
#include <QString>
#include <QWidget>

class QDialog;
class QDialogButtonBox;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QAbstractButton;
class QLineEdit;
class QWidget;
struct StcAddr;

// Small steps every object property dialog takes alike. All static.
//
// Typical constructor of a dialog:
//   ui->setupUi(this);
//   PropertyDialogKit::SetWindowFlags(this);
//   m_Copy = new XButton(QRectF(10, 10, 100, 100)); ... CopyFrom(*item);
//   PropertyDialogKit::SetupPreview(this, ui->gvPreview, m_Copy);
//   ui->editControlID->setText(PropertyDialogKit::ControlIdText("XBtn", number));
//   PropertyDialogKit::SetButtonTexts(ui->BtnBox);
// and in accept(): every failing step ends with
//   PropertyDialogKit::ShowWarning(this, failure); return;
class PropertyDialogKit
{
    Q_DECLARE_TR_FUNCTIONS(PropertyDialogKit)

public:
    PropertyDialogKit() = delete;

    // The widget of that name and kind below `dialog`; a form without it
    // is a programming error and stops the program with the name.
    template<typename T>
    static T* Need(QWidget* dialog, const QString& name)
    {
        T* widget = dialog->findChild<T*>(name);
        if (!widget)
            qFatal("property dialog without widget %s", qPrintable(name));
        return widget;
    }

    // The type registry's property-dialog operation for dialog class D of
    // object class T: runs D on `item` (the dispatcher's preview copy)
    // through the UI service and, when confirmed, copies the dialog's own
    // edited copy (D::Preview) back into `item`. Returns the dialog's result.
    template<typename D, typename T>
    static int Run(QGraphicsItem* item, QWidget* parent)
    {
        auto* object = static_cast<T*>(item);
        D dialog(object, parent);
        const int result = UiService::Instance()->Exec(&dialog);
        if (result == QDialog::Accepted)
            object->CopyFrom(*dialog.Preview());
        return result;
    }

    // Adds Qt::MSWindowsFixedSizeDialogHint and removes the context-help button.
    static void SetWindowFlags(QDialog* dialog);
    // Lets the dialog's description ("lbPrompt") wrap after its commas too:
    // a translation may join several words with commas and no blank, which
    // a narrow description box would cut off.
    static void LetPromptWrap(QDialog* dialog);
    // Gives `view` a solid RGB(240, 240, 240) background and a new scene
    // (child of `dialog`) of the view's size less 10 in both directions,
    // also set as the view's scene rectangle; puts `copy` (made neither
    // selectable nor movable) into it at 0, 0. Returns the scene.
    static QGraphicsScene* SetupPreview(QDialog* dialog, QGraphicsView* view, QGraphicsItem* copy);
    // A scene (child of `dialog`) with the same rectangle rule, shown by
    // `view`, without a background brush (the picture views).
    static QGraphicsScene* MakeScene(QDialog* dialog, QGraphicsView* view);
    // Prefix and number padded with zeros to four digits: "BBtn", 7 -> "BBtn0007".
    static QString ControlIdText(const QString& prefix, int number);
    // The nine position radio buttons `prefix` + TopLeft, TopCenter, TopRight,
    // CenterLeft, Center, CenterRight, BottomLeft, BottomCenter, BottomRight
    // (the position index order); missing ones are null.
    static QList<QAbstractButton*> FindPositions(QWidget* dialog, const QString& prefix);
    // OK "确定", Cancel "取消", Help "帮助".
    static void SetButtonTexts(QDialogButtonBox* box);

    // Closes a running help viewer and opens "Controls/ButtonLight/<typeName>.htm"
    // ("BitButton", "WordButton", ...) of the current help file; a viewer
    // that does not start is reported over `dialog`.
    static void ShowHelp(const QString& typeName, QWidget* dialog);

    // Runs the address input dialog on `addr` (the preview copy's own record)
    // through the UI service; when confirmed, `edit` shows the record's text
    // form. Returns whether it was confirmed.
    static bool PickAddress(QWidget* dialog, StcAddr* addr, QLineEdit* edit);
    // Colour chooser titled "选择颜色" starting from the colour `button`
    // shows; a chosen colour is shown on the button and returned through
    // `chosen`. False when the user cancelled (nothing changes).
    static bool PickColour(QWidget* dialog, QWidget* button, QColor* chosen);

    // Parses `edit`'s text into `addr` (Utility::ParseAddrText). On failure
    // `failure` gets `label` followed by the parser's problem text.
    static bool ParseField(bool wordAddr, QLineEdit* edit, StcAddr& addr, const QString& label, QString* failure,
                           const QList<ushort>* dataTypes = nullptr);
    // The address text shown in an edit: the record's text form when it
    // holds an address (or always with `always`), else empty.
    static void ShowAddr(QLineEdit* edit, const StcAddr& addr, bool always = false);
    // The refusal box of the property dialogs: title "警告", one OK button.
    static void ShowWarning(QWidget* dialog, const QString& text);
    // The display language that OK stores: the main window's language
    // selector (0 when there is none).
    static int MainDisplayLanguage();
};
