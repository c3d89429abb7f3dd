#pragma once
#include "DialogPage.h"

#include <QString>
#include <QWidget>

#include <functional>

class ImgItem;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGraphicsScene;
class QPushButton;
struct StcTextLib;
struct StcTextStyle;
struct StepStatesData;

namespace Ui {
class StepStatesPages;
}

// The state pages of a stepping or radio button's dialog, as one page of
// it: the state count and the state shown; for the states their cell
// colours, the current state's colours, the flashing and, for the radio
// button, the spacing ("外形"); their texts per language with the text
// library and the text styles ("文本"); their pictures ("图片"); and, from
// the dialog's function page, the state order and the state type with its
// custom values.
//
// Every per-state list of the data keeps one entry per state (texts and
// styles six per state) whenever the count changes; a new state takes
// state 0's background or text styles when they are shared, the texts of
// the text library in use, and no picture. A text style's font family and
// size are edited per language, its colour, letter spacing and alignment
// for all languages of the state at once (with the first language shown).
// Everything is written into the data at once except the flashing, which
// OK settles (CheckFlashing).
//
// Prepare (the dialog, for its function page), Bind, then as a page of the
// dialog Load and Connect.
class StepStatesPages : public QWidget, public DialogPage
{
    Q_OBJECT
public:
    explicit StepStatesPages(QWidget* parent = nullptr);
    ~StepStatesPages() override;

    // The lists of choices, and the state order and type of `dialog`'s
    // function page ("rdoFromLeftToRight" ..., "rdoStateNum" ...,
    // "btnCustomState", "cbDataType").
    void Prepare(QWidget* dialog);
    // `buttonSpace` for a radio button (null hides its row); `pictureName`
    // names the picture list after a choice.
    void Bind(StepStatesData* data, quint8* buttonSpace, const QString& pictureName);
    void Load() override;
    void Connect() override;

    // OK: the flashing mode and whether its bit controls it, that bit
    // parsed when it does, a hidden bit field emptied with its address.
    bool CheckFlashing(QString* failure);

Q_SIGNALS:
    void changed();

public Q_SLOTS:
    // The state count and the state shown.
    void spinNumStateValueChanged(int count);
    void cbCurStateIndexChanged(int state);
    // The function page's state type and order.
    void btngpStateTypeClicked(int type);
    void btnCustomStateClicked();
    void btngpShowStyleClicked(int order);
    // Colours, flashing and spacing.
    void btnSeparatorColorClicked();
    void btnTextBgColorClicked();
    void btnBgColorClicked();
    void btnCurTextColorClicked();
    void ckbStateFaceAllSameStateChanged(int state);
    void slotCbFlashingStateChanged(int mode);
    void slotEnControlFlashingStateChanged(bool on);
    void slotBtnControlFlashingAddrChanged();
    void spinButtonSpaceValueChanged(int space);
    // Texts and their styles.
    void cbLangIndexChanged(int lang);
    void ckbLangAllSameFirstStateChanged(int state);
    void editStateTextTextChanged();
    void cbTextFontTextChanged(const QString& family);
    void cbFontSizeTextChanged(const QString& size);
    void btnFontColorClicked();
    void spinCharSpaceValueChanged(int spacing);
    void btngpTextPosClicked(int position);
    void ckbStateTextPropAllSameStateChanged(int state);
    // The text library.
    void ckbUesTextLib(int state);
    void cbTextLibIndexChanged(int index);
    void btnTextLibClicked();
    // Pictures.
    void btnSelectImgClicked();
    void btnDeleteImgClicked();
    void spinImgMarginValueChanged(int margin);
    void btngpImgPosClicked(int position);
    void ckbEnableFitControlStateChanged(int state);

private:
    // The widgets of state `state` in the language shown, running no slot.
    void ShowState(int state);
    // The font family and size of the shown state and language.
    void ShowFont();
    void ShowPicture();
    void ShowFlashingRows();
    void EnableTextRules();
    void FillStateCombo();
    StcTextStyle& ShownStyle();
    int Shown() const;
    int ShownLang() const;
    // The project's library at `index`, null for none.
    static const StcTextLib* Library(int index);
    static int LibraryCount();
    void FillLibraries();
    void Redraw();

    Ui::StepStatesPages* ui;
    StepStatesData* m_Data = nullptr;
    quint8* m_ButtonSpace = nullptr;
    QString m_PictureName;
    QWidget* m_Dialog = nullptr;
    QButtonGroup* m_Order = nullptr;
    QButtonGroup* m_Type = nullptr;
    QAbstractButton* m_Custom = nullptr;
    QComboBox* m_DataType = nullptr;
    QButtonGroup* m_TextPos = nullptr;
    QButtonGroup* m_ImgPos = nullptr;
    QGraphicsScene* m_ImgScene = nullptr;
    ImgItem* m_ImgItem = nullptr;
};
