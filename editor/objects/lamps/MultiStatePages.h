#pragma once
#include <QString>
#include <QWidget>

#include <functional>

class FaceRows;
class FlashingRows;
class LanguageRow;
class PictureRows;
class QCheckBox;
class QTextEdit;
class TextLibraryRow;
class TextStyleRows;
struct MultiStateData;

namespace Ui {
class MultiStatePages;
}

// The appearance pages of a multi-state object's dialog (multi-state lamp
// and button): the state count and the state shown, and for the shown
// state its face and flashing ("外形"), its texts per language with the
// text library ("文本") and its picture ("图片"). The rows are the shared
// pieces (FaceRows, FlashingRows, LanguageRow, TextLibraryRow,
// TextStyleRows, PictureRows), which the dialog binds first through
// PropertyDialogBase; these pages then rebind them to the state shown,
// keep every per-state list at one entry per state when the count
// changes, give every state state 0's face or text styles when asked, make
// every face transparent, and choose the pictures of all states at once.
//
// What the pages offer differs by object (Use, before Bind): the message
// display has no pictures, shows its texts in one plain style per language
// and scrolls them, the multi-state picture has pictures and flashing
// alone.
//
// Bind (after the dialog's Use... calls), Load and Connect (after its
// Finish); at OK, CheckFlashing.
class MultiStatePages : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        bool faces = true;             // the shape page: face, shared face, transparency
        bool texts = true;             // the text page
        bool pictures = true;          // the picture page
        bool flashing = true;          // the flashing rows of the shape page
        bool styleAttributes = true;   // bold, italic, underline, spacing and position of the texts
        bool scrolling = false;        // each state's display way and speed on the text page
        // A state added while every state uses state 0's text styles takes
        // state 0's style of each language, not its first language's.
        bool styleEachLanguage = false;
        int minStates = 2;
        int maxStates = 512;
    };

    explicit MultiStatePages(QWidget* parent = nullptr);
    ~MultiStatePages() override;

    void Use(const Options& options);
    // The highest state count the count offers; a lower one than the count
    // shown removes the states above it.
    void SetMaxStates(int count);

    FaceRows* Face() const;
    FlashingRows* Flashing() const;
    LanguageRow* Language() const;
    TextLibraryRow* Library() const;
    TextStyleRows* Text() const;
    PictureRows* Picture() const;
    // The widgets a text library locks besides the language row's box.
    QList<QWidget*> LibraryLocked() const;
    // The flashing modes of a multi-state face, by code.
    static QStringList FlashingModes();
    // The display ways of a state's text, by code.
    static QStringList DisplayWays();

    // `changed` repaints the dialog's preview; `idText` names the picture
    // list after a choice.
    void Bind(MultiStateData* data, quint8* faceStyle, const QString& idText, std::function<void()> changed);
    // The count, the state shown and the boxes, with their rules; the rows
    // to the state shown.
    void Load();
    void Connect();

    // OK: the flashing of the state shown (its mode, whether a bit controls
    // it, that bit parsed), the shared face's bit for every state, then
    // every state's bit parsed again (a state without bit control loses
    // its bit). False with the refusal's text.
    bool CheckFlashing(QString* failure);

public Q_SLOTS:
    void cbCurStateIndexChanged(int index);
    void spinNumStateValueChanged(int count);
    void ckbStateFaceAllSameStateChanged(int state);
    void slotCkbAllStateSetTspChanged(int state);
    void ckbStateTextPropAllSameStateChanged(int state);
    void btnSelectImgClicked();
    void cbDisplayTypeIndexChange(int index);
    void spinRollSpeedValueChanged(int value);

private:
    // The rows show state `state`, running none of their slots.
    void ShowState(int state);
    void BindRows();
    void ApplyFaceRules();
    void ApplyTextRules();
    // State 0's face and flashing for every other state.
    void CopyFaceToAll();
    // The state being left keeps a flashing bit that parses; false with the
    // refusal's text when it does not.
    bool LeaveState(QString* failure);
    void AddStates(int count);
    void RemoveStates(int count);
    // The display way and speed of the state shown, running none of their slots.
    void ShowScroll();

    Ui::MultiStatePages* ui;
    Options m_Options;
    MultiStateData* m_Data = nullptr;
    quint8* m_FaceStyle = nullptr;
    QString m_IdText;
    std::function<void()> m_Changed;
};
