#pragma once
#include <QCoreApplication>
#include <QDialog>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QDialog;
class QDialogButtonBox;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QWidget;
struct StcAddr;

// Small steps the object property dialogs and their shared pages take
// alike. All static. PropertyDialogBase puts the frame of a dialog together
// from them.
class PropertyDialogKit
{
    Q_DECLARE_TR_FUNCTIONS(PropertyDialogKit)

public:
    PropertyDialogKit() = delete;

    // The widget of that name and kind below `dialog` (of that kind alone
    // for an empty name); a form without it is a programming error and
    // stops the program with the name.
    template<typename T>
    static T* Need(QWidget* dialog, const QString& name)
    {
        T* widget = dialog->findChild<T*>(name);
        if (!widget)
            qFatal("property dialog without widget %s %s", T::staticMetaObject.className(), qPrintable(name));
        return widget;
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
    static QGraphicsScene* SetupPreview(QObject* dialog, QGraphicsView* view, QGraphicsItem* copy);
    // A scene (child of `dialog`) with the same rectangle rule, shown by
    // `view`, without a background brush (the picture views).
    static QGraphicsScene* MakeScene(QObject* dialog, QGraphicsView* view);
    // Prefix and number padded with zeros to four digits: "BBtn", 7 -> "BBtn0007".
    static QString ControlIdText(const QString& prefix, int number);
    // The nine position radio buttons `prefix` + TopLeft, TopCenter, TopRight,
    // CenterLeft, Center, CenterRight, BottomLeft, BottomCenter, BottomRight
    // (the position index order); missing ones are null.
    static QList<QAbstractButton*> FindPositions(QWidget* dialog, const QString& prefix);
    // OK "确定", Cancel "取消", Help "帮助".
    static void SetButtonTexts(QDialogButtonBox* box);

    // Closes a running help viewer and opens "Controls/<folder>/<typeName>.htm"
    // ("ButtonLight" and "BitButton", "InputShow" and "NumberInput", ...)
    // of the current help file; a viewer that does not start is reported
    // over `dialog`.
    static void ShowHelp(const QString& folder, const QString& typeName, QWidget* dialog);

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

    // Shows or hides each widget of the list (null ones are skipped).
    static void SetVisible(const QList<QWidget*>& widgets, bool visible);
    // The two boxes of an exclusive pair: checking one (`state`) unchecks
    // its partner, which runs the partner's slot. Returns whether `state`
    // is on.
    static bool UncheckPartner(int state, QCheckBox* partner);
    // The user-level mask of eight boxes: bit n-1 for the box of level n.
    static quint8 LevelMask(const QList<QCheckBox*>& boxes);

    // A widget's name in a one-state form and its pattern in a form with a
    // page per state, %1 the state ("editText", "editText%1").
    struct StateName
    {
        const char* oneState;
        const char* twoState;
    };
    // The name `oneStateName` takes for `state`: its entry's pattern, or for
    // a position button the pattern of `positionPrefix` followed by the
    // position; itself for no state or no entry.
    static QString NameForState(const QString& oneStateName, const QString& state, const QList<StateName>& names,
                                const char* positionPrefix);
    // Renames every widget below `root` by `rename`.
    static void RenameWidgets(QWidget* root, const std::function<QString(const QString&)>& rename);
};
