#pragma once
#include <QObject>
#include <QStringList>

class HButton;
class QBrush;
class QCheckBox;
class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
struct FaceFlashing;
struct StateFace;

// The "外形" (shape) rows of an object dialog, found by object name:
// btnShape (the object's face style), btnBorderColor, btnBgColor,
// btnBgStyleColor, cbBgStyle, cbFlashingState, ckbEnControlFlashing,
// editControlFlashingAddr, btnControlFlashingAddr. They edit one face at a
// time; a two-state object binds the other face when its state changes.
//
// Use, in the dialog's constructor:
//   ui->setupUi(this);
//   m_Face = new FaceRows(this, m_Copy, {tr("不闪烁"), tr("文字显隐"), ...});  // fills cbBgStyle, cbFlashingState
//   m_Face->Bind(&m_Copy->face, &m_Copy->flashing, nullptr);   // null: the object's own brush
//   m_Face->Load();
//   m_Face->Connect();
// The colours, fill style, flashing mode, flag and the flashing-bit picker
// write into the bound face at once. Accept calls CheckFlashing (mode from
// the combo, flag, parse of the bit when used, clearing when hidden).
// A state switch: CheckFlashing on the face being left; on success
// Bind(other face ...) and Load(true).
class FaceRows : public QObject
{
    Q_OBJECT
public:
    FaceRows(QDialog* dialog, HButton* preview, const QStringList& flashingModes);

    // `background` is the face's own background brush; null means the
    // object's brush (the first face).
    void Bind(StateFace* face, FaceFlashing* flashing, QBrush* background);
    // Widgets from the bound face without running the slots. The flashing
    // address shows the bit's text form when it holds an address, or always
    // with `flashingAddrAlways`.
    void Load(bool flashingAddrAlways = false);
    void Connect();

    // Mode := cbFlashingState's index; used := mode not 0 and the box
    // checked; when used, parses editControlFlashingAddr (by the bit's own
    // word flag) under `label` ("位控制闪烁地址" by default); then clears the
    // edit and the bit when the edit is hidden.
    bool CheckFlashing(QString* failure, const QString& label = QString());

    StateFace* Face() const { return m_Face; }
    QComboBox* BgStyleCombo() const { return m_BgStyle; }
    QComboBox* FlashingCombo() const { return m_FlashMode; }
    QLineEdit* FlashingAddrEdit() const { return m_FlashAddr; }

Q_SIGNALS:
    void changed();   // after every write into the face

public Q_SLOTS:
    void btnShapeClicked();
    void btnBorderColorClicked();
    void btnBgColorClicked();
    void btnBgStyleColorClicked();
    void cbBgStyleIndexChanged(int index);
    void slotFlashingStateChanged(int mode);
    void slotEnControlFlashingStateChanged(bool on);
    void slotBtnControlFlashingAddrChanged();

private:
    void ShowFlashingRows(int mode, bool used);
    QBrush Background() const;
    void SetBackgroundColour(const QColor& colour);
    void Changed();

    QDialog* m_Dialog;
    HButton* m_Preview;
    StateFace* m_Face = nullptr;
    FaceFlashing* m_Flashing = nullptr;
    QBrush* m_Background = nullptr;

    QPushButton* m_ShapeBtn;
    QPushButton* m_BorderBtn;
    QPushButton* m_BgBtn;
    QPushButton* m_FgBtn;
    QComboBox* m_BgStyle;
    QComboBox* m_FlashMode;
    QCheckBox* m_FlashUsed;
    QLineEdit* m_FlashAddr;
    QPushButton* m_FlashAddrBtn;
};
