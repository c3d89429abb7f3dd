#pragma once
#include <QBrush>
#include <QObject>
#include <QString>

#include <functional>

class FaceRows;
class FlashingRows;
class LanguageRow;
class PictureRows;
class QAbstractButton;
class QCheckBox;
class QTabWidget;
class QWidget;
class TextStyleRows;
struct FaceFlashing;
struct StateFace;
struct StcImgList;

// The pages of a two-state object's dialog (bit button, bit lamp) that
// switch between its states: the shape page shows the state chosen with
// "btnCurState0" and "btnCurState1" (a state is left only once its
// flashing bit parses), the text and picture pages of "tabTextImg" choose
// their state on opening, the copy buttons copy a text or a picture to the
// other state, one choice takes both pictures, and "ckbAllStateSetTsp"
// makes both faces transparent. The shape, flashing, text and picture rows
// are the shared pieces the dialog has bound already.
class TwoStatePages : public QObject
{
    Q_OBJECT
public:
    // The parts of a two-state value: its faces, their backgrounds (the
    // OFF face's is the object's brush) and flashing, the state shown, the
    // picture list and the transparency switch.
    struct Parts
    {
        bool* curState = nullptr;
        StateFace* offFace = nullptr;
        StateFace* onFace = nullptr;
        QBrush* offBackground = nullptr;
        QBrush* onBackground = nullptr;
        quint8* faceStyle = nullptr;
        FaceFlashing* offFlashing = nullptr;
        FaceFlashing* onFlashing = nullptr;
        StcImgList* imgList = nullptr;
        bool* allTransparent = nullptr;
    };
    // The rows of the dialog's form.
    struct Rows
    {
        FaceRows* face = nullptr;
        FlashingRows* flashing = nullptr;
        LanguageRow* language = nullptr;
        TextStyleRows* text[2] = {nullptr, nullptr};
        PictureRows* picture[2] = {nullptr, nullptr};
    };

    // `changed` repaints the dialog's preview; `idText` names the picture
    // list after a choice.
    TwoStatePages(QWidget* dialog, const Parts& parts, const Rows& rows, const QString& idText,
                  std::function<void()> changed);

    // The parts of a value whose data names them as the two-state objects do.
    template<typename Data>
    static Parts PartsOf(Data& d, QBrush* brush, quint8* faceStyle)
    {
        return Parts{&d.curState, &d.offFace,    &d.onFace,  brush,         &d.onBgBrush, faceStyle,
                     &d.offFlashing, &d.onFlashing, &d.imgList, &d.allTransparent};
    }

    // The state buttons and the transparency box from the value.
    void Load();
    void Connect();

public Q_SLOTS:
    void tabControlSettingIndexChanged(int index);
    void tabTextImgIndexChanged(int index);
    void btnCurState0Clicked();
    void btnCurState1Clicked();
    void btnCopyTextToState1Clicked();
    void btnCopyTextToState0Clicked();
    void btnState0SelectImgClicked();
    void btnCopyImgToState1Clicked();
    void btnCopyImgToState0Clicked();
    void slotCkbAllStateSetTspChanged(int state);

private:
    // Shows state `target` once the flashing bit of the state being left
    // parses; otherwise stays in that state.
    void SwitchState(bool target);
    void ShowStateButtons(bool on);
    void CopyText(bool toOn);
    void CopyPicture(bool toOn);
    StateFace& Face(bool on) const { return on ? *m_Parts.onFace : *m_Parts.offFace; }

    QWidget* m_Dialog;
    Parts m_Parts;
    Rows m_Rows;
    QString m_IdText;
    std::function<void()> m_Changed;
    QAbstractButton* m_State0;
    QAbstractButton* m_State1;
    QTabWidget* m_Pages;
    QTabWidget* m_TextImg;
    QCheckBox* m_AllTransparent;
};
