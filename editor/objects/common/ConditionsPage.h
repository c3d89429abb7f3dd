#pragma once
#include <QObject>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;
struct ObjectConditions;
struct StcAddr;

// The "触摸" (touch) and "显示" (display) pages of an object dialog: touch
// control bit and user levels, touch-ban sign, re-login, minimum press time
// (when the form has one), notification bit and register, display control
// bit and levels. The widgets are found by object name in the dialog.
//
// Use, in the dialog's constructor:
//   ui->setupUi(this);
//   m_Conditions = new ConditionsPage(this);        // fills cbInformDataType, builds the groups
//   m_Conditions->Load(&m_Copy->conditions, m_Copy->minPressTime);
//   ... (other loading) ...
//   m_Conditions->Connect();                        // visibility, pair exclusion, the four pickers
// The address pickers write the bound record at once; everything else is
// written only by the accept steps, which the dialog calls in its own order:
//   if (!m_Conditions->CheckAddresses(m_Copy->conditions, &failure)) -> warning, stay open
//   if (!m_Conditions->CheckInformValue(&failure))                  -> warning, stay open
//   m_Conditions->WriteBack(m_Copy->conditions, &m_Copy->minPressTime);
// The failure labels are those of the frame button; a dialog with other
// labels sets them with SetLabels before accept.
class ConditionsPage : public QObject
{
    Q_OBJECT
public:
    struct Labels
    {
        QString touchBit;       // "触摸选项卡-控制位地址"
        QString informBit;      // "触摸选项卡-通知位地址"
        QString informWord;     // "触摸选项卡-通知寄存器地址"
        QString showBit;        // "显示选项卡-控制位地址"
        QString informValue;    // "触摸选项卡-通知寄存器-设置值 不能为空!"
    };
    static Labels DefaultLabels();

    explicit ConditionsPage(QDialog* dialog);

    void SetLabels(const Labels& labels) { m_Labels = labels; }
    // With it, a confirmed address picker gives the keyboard focus back to
    // the dialog (Qt::OtherFocusReason).
    void SetRefocusAfterPick(bool refocus) { m_Refocus = refocus; }
    // Widgets from the record; binds the record for the pickers and the
    // data-type slot. `minPressTime` is ignored when the form has no spin.
    void Load(ObjectConditions* conditions, int minPressTime = 0);
    void Connect();

    // Accept step: touch bit, notification bit, notification register (with
    // the data type of cbInformDataType), display bit; each parsed when its
    // box is checked and then cleared when its edit is hidden. Stops at the
    // first failure with its text in `failure`.
    bool CheckAddresses(ObjectConditions& conditions, QString* failure);
    // Accept step: the notification register is on and its value is empty.
    bool CheckInformValue(QString* failure);
    // Accept step: enables, active states, ban sign, re-login, level masks,
    // notification value and text; the minimum press time when the form has
    // the spin and `minPressTime` is given.
    void WriteBack(ObjectConditions& conditions, quint8* minPressTime = nullptr);

    QCheckBox* InvalidFlagBox() const { return m_InvalidFlag; }

public Q_SLOTS:
    void ckbTouchBitCtrlStateChanged(int state);
    void ckbTouchGradeCtrlStateChanged(int state);
    void ckbInformBitStateChanged(int state);
    void ckbInformRegStateChanged(int state);
    void ckbShowBitCtrlStateChanged(int state);
    void ckbShowGradeCtrlStateChanged(int state);
    void cbInformDataTypeTextChanged(const QString& text);
    void btnTouchBitCtrlClicked();
    void btnInformBitAddrClicked();
    void btnInformRegAddrClicked();
    void btnShowBitCtrlClicked();

private:
    template<typename T>
    T* Find(const QString& name) const;
    void SetVisible(const QList<QWidget*>& widgets, bool visible);
    void ShowTouchBitRow(bool on);
    void ShowTouchGradeRow(bool on);
    void ShowInformBitRow(bool on);
    void ShowInformRegRow(bool on);
    void ShowShowBitRow(bool on);
    void ShowShowGradeRow(bool on);
    void SetInformValidator(int dataType);
    void Pick(StcAddr* addr, QLineEdit* edit);
    static quint8 LevelMask(QCheckBox* const boxes[8]);

    QDialog* m_Dialog;
    ObjectConditions* m_Record = nullptr;
    Labels m_Labels;
    bool m_Refocus = false;

    QCheckBox* m_TouchBit;
    QLineEdit* m_TouchBitEdit;
    QPushButton* m_TouchBitBtn;
    QButtonGroup* m_TouchState;
    QCheckBox* m_InvalidFlag;       // ckbEnableInvalidFlag or ckbEnInvalidFlag
    QCheckBox* m_TouchGrade;
    QCheckBox* m_TouchGrades[8];
    QCheckBox* m_Relogin;
    QSpinBox* m_MinPress;           // spinMinimumPressTime, cbMinimumPressTime or none
    QCheckBox* m_InformBit;
    QLineEdit* m_InformBitEdit;
    QPushButton* m_InformBitBtn;
    QButtonGroup* m_InformState;
    QCheckBox* m_InformReg;
    QLineEdit* m_InformRegEdit;
    QPushButton* m_InformRegBtn;
    QComboBox* m_InformType;
    QLineEdit* m_InformValue;
    QCheckBox* m_ShowBit;
    QLineEdit* m_ShowBitEdit;
    QPushButton* m_ShowBitBtn;
    QButtonGroup* m_ShowState;
    QCheckBox* m_ShowGrade;
    QCheckBox* m_ShowGrades[8];
};
