#pragma once
#include "DialogPage.h"

#include <QList>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTextEdit;
struct StateFace;

// The text widgets of one state of an object dialog, found by name.
struct TextStyleWidgets
{
    QTextEdit* text = nullptr;
    QComboBox* font = nullptr;
    QComboBox* size = nullptr;
    QCheckBox* bold = nullptr;
    QCheckBox* italic = nullptr;
    QCheckBox* underline = nullptr;
    QPushButton* colour = nullptr;
    QSpinBox* spacing = nullptr;
    QList<QAbstractButton*> positions;   // nine, in position-index order (top-left 0 .. bottom-right 8)

    // The widgets of a one-state form (editText, cbTextFont, cbFontSize,
    // ckbFontBold, ..., rdoTextTopLeft ...), or with `state` "State0" /
    // "State1" those of a two-state form (editTextState0, cbState0Font,
    // cbState0FontSize, ckbState0Bold, ..., rdoState0TextTopLeft ...).
    static TextStyleWidgets Find(QWidget* dialog, const QString& state = QString());
    // The name the widget `oneStateName` of a one-state form has for
    // `state` (itself for no state).
    static QString Name(const QString& oneStateName, const QString& state);
};

// One state's text and text style, edited per language: the text, the font
// family and the pixel size belong to the shown language; weight, italic,
// underline, colour, letter spacing and alignment are the same in all six
// languages, editable only while the first language is shown, and written
// into all six styles at once. Every change is written into the face at
// once.
//
// Its form names its widgets as a one-state form does; a dialog with a
// text page per state names them after their state (UseStateNames), so
// that every widget of the dialog keeps a name of its own. Prepare (font
// and size lists, the position group), Bind, Load, then Connect. The
// language row (LanguageRow) switches the language with SetLanguage.
class TextStyleRows : public QWidget, public DialogPage
{
    Q_OBJECT
public:
    explicit TextStyleRows(QWidget* parent = nullptr);

    // Names the widgets after `state` ("State0", "State1").
    void UseStateNames(const QString& state);
    void Prepare();
    void Bind(StateFace* face);
    // The one text style of an object whose style serves every language
    // and whose text is not typed in (`face`'s first style): Bind, and the
    // text hidden.
    void BindStyle(StateFace* face);
    // Every widget from the first language (the font combo first without item).
    void Load() override;
    void Connect() override;
    // Shows language `lang`: its text, family and size; enables the shared
    // widgets only for language 0 (they keep showing the shared values).
    void SetLanguage(int lang);
    int Language() const { return m_Lang; }
    // Shows the text of the shown language again (after a library choice).
    void ShowText();
    // Shows every widget of the shown language, the shared ones included,
    // without blocking their slots (a copy between states uses it).
    void ShowAll();
    // Every widget from the bound face in language `lang`, running no slot:
    // after the rows were bound to another state.
    void ShowQuietly(int lang);

    // Hides the text and its label: the face's text is not typed in.
    void HideText();

    QTextEdit* TextEdit() const { return m_Widgets.text; }

Q_SIGNALS:
    void changed();   // after every write into the face

private Q_SLOTS:
    void editTextChanged();
    void cbFontTextChanged(const QString& family);
    void cbFontSizeTextChanged(const QString& size);
    void ckbBoldStateChanged(int state);
    void ckbItalicStateChanged(int state);
    void ckbUnderlineStateChanged(int state);
    void btnColourClicked();
    void spinSpacingValueChanged(int value);
    void btngpPosClicked(int id);

private:
    void ShowFont();
    void ShowShared();

    TextStyleWidgets m_Widgets;
    StateFace* m_Face = nullptr;
    QButtonGroup* m_Positions = nullptr;
    int m_Lang = 0;
};
