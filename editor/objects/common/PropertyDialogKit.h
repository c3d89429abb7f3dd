#pragma once
#include "DialogKit.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QDialog;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QAbstractButton;
class QCheckBox;
class GraphicsItem;
class LanguageRow;
struct StcTextStyle;
class TextLibraryRow;
class TextStyleRows;
class QWidget;

// Small steps the object property dialogs and their shared pages take
// alike, besides those of every dialog (DialogKit). All static.
// PropertyDialogBase puts the frame of a dialog together from them.
class PropertyDialogKit : public DialogKit
{
public:
    PropertyDialogKit() = delete;

    // Lets the dialog's description ("lbPrompt") wrap after its commas too:
    // a translation may join several words with commas and no blank, which
    // a narrow description box would cut off.
    static void LetPromptWrap(QDialog* dialog);
    // Gives `view` a solid RGB(240, 240, 240) background and a new scene
    // (child of `dialog`) of the view's size less 10 in both directions,
    // also set as the view's scene rectangle; puts `copy` (made neither
    // selectable nor movable) into it at 0, 0. Returns the scene.
    static QGraphicsScene* SetupPreview(QObject* dialog, QGraphicsView* view, QGraphicsItem* copy);
    // Makes the preview `copy` (a face of face style `faceStyle`) wide and
    // high enough for `text` drawn in `style` to fit its face whole, never
    // smaller than 100 x 100, 10 pixels in from the top-left corner of its
    // scene; a preview grown past that size is shown scaled down so that it
    // stays whole in `view`. A text at a large font would otherwise be cut
    // at the edges of the 100-pixel preview.
    static void FitPreviewToText(QGraphicsView* view, GraphicsItem* copy, quint8 faceStyle, const QString& text,
                                 const StcTextStyle& style);
    // A scene (child of `dialog`) with the same rectangle rule, shown by
    // `view`, without a background brush (the picture views).
    static QGraphicsScene* MakeScene(QObject* dialog, QGraphicsView* view);
    // Prefix and number padded with zeros to four digits: "BBtn", 7 -> "BBtn0007".
    static QString ControlIdText(const QString& prefix, int number);
    // The nine position radio buttons `prefix` + TopLeft, TopCenter, TopRight,
    // CenterLeft, Center, CenterRight, BottomLeft, BottomCenter, BottomRight
    // (the position index order); missing ones are null.
    static QList<QAbstractButton*> FindPositions(QWidget* dialog, const QString& prefix);
    // Closes a running help viewer and opens "Controls/<folder>/<typeName>.htm"
    // ("ButtonLight" and "BitButton", "InputShow" and "NumberInput", ...)
    // of the current help file; a viewer that does not start is reported
    // over `dialog`.
    static void ShowHelp(const QString& folder, const QString& typeName, QWidget* dialog);

    // The text rows of a dialog's faces follow its language row (the
    // language shown) and its text-library row (the texts chosen); the
    // same-text box and `locked` are usable only while no library is used.
    // The three kinds of row are pages of their own, bound and added each.
    static void LinkTextRows(LanguageRow* language, TextLibraryRow* library, const QList<TextStyleRows*>& texts,
                             const QList<QWidget*>& locked);
    // The rules of a dialog whose states may all take the first state's
    // text styles (`sameStyles` checked): then neither the language, the
    // family, the size nor the text library may be chosen; the shared
    // styles only for the first language; `sameStyles` itself not while a
    // library gives the texts. `alsoShared` are enabled as the shared
    // styles are.
    static void ApplySharedStyleRules(LanguageRow* language, TextLibraryRow* library, TextStyleRows* text,
                                      QCheckBox* sameStyles, const QList<QWidget*>& alsoShared = {});
    // Runs `show` with every widget below `rows` silent: the rows take
    // another state's values without writing them anywhere.
    static void Quietly(QWidget* rows, const std::function<void()>& show);

    // The display language that OK stores: the main window's language
    // selector (0 when there is none).
    static int MainDisplayLanguage();
    // The size of the screen that holds `object`: its scene's rectangle,
    // else (the dispatcher's copy is in no scene) the screen being edited,
    // else the panel's. A pop-up window is smaller than the panel, and what
    // a dialog places on it must stay inside it.
    static QSize ScreenSize(const QGraphicsItem* object);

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
