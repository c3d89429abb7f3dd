#pragma once
#include <QList>
#include <QObject>
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QGraphicsItem;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QWidget;
struct StateFace;

// The text widgets of one state of an object dialog.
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
};

// One state's text and text style, edited per language: the text, the font
// family and the pixel size belong to the shown language; weight, italic,
// underline, colour, letter spacing and alignment are the same in all six
// languages, editable only while the first language is shown, and written
// into all six styles at once. Every change is written into the face at
// once and repaints the preview.
//
// Use: construct after setupUi (fills the font and size lists, builds the
// position group), Load() with the other loading, Connect() last. The
// language is switched by TextLibRows (or SetLanguage).
class TextStyleRows : public QObject
{
    Q_OBJECT
public:
    TextStyleRows(QDialog* dialog, const TextStyleWidgets& widgets, StateFace* face, QGraphicsItem* preview);

    // Every widget from the first language (the font combo first without item).
    void Load();
    void Connect();
    // Shows language `lang`: its text, family and size; enables the shared
    // widgets only for language 0 (they keep showing the shared values).
    void SetLanguage(int lang);
    int Language() const { return m_Lang; }
    // Shows the text of the shown language again (after a library choice).
    void ShowText();
    // Shows every widget of the shown language, the shared ones included,
    // without blocking their slots (a copy between states uses it).
    void ShowAll();

    StateFace* Face() const { return m_Face; }
    const TextStyleWidgets& Widgets() const { return m_Widgets; }
    QButtonGroup* PositionGroup() const { return m_Positions; }

Q_SIGNALS:
    void changed();   // after every write into the face

public Q_SLOTS:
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
    void Changed();
    void ShowShared();

    QDialog* m_Dialog;
    TextStyleWidgets m_Widgets;
    StateFace* m_Face;
    QGraphicsItem* m_Preview;
    QButtonGroup* m_Positions;
    int m_Lang = 0;
};
