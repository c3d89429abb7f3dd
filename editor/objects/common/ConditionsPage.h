#pragma once
#include "DialogPage.h"

#include <QObject>
#include <QString>

class DisplayConditionBox;
class NotificationBox;
class PressTimeRow;
class QWidget;
class TouchConditionBox;
struct ObjectConditions;

// The touch, notification and display conditions of an object dialog: the
// condition boxes its form places (TouchConditionBox, NotificationBox,
// DisplayConditionBox; an object that is only shown has the last alone)
// and the minimum press time where the form has a PressTimeRow, run as one: loaded from the record, and at OK checked and
// written in the order every dialog uses.
//
// Use, in the dialog's constructor (PropertyDialogBase::UseConditions does,
// as a page of the dialog bound to the record):
//   m_Conditions = new ConditionsPage(this);        // fills the data types
//   m_Conditions->Load(&conditions, pressTime);
//   ... (other loading) ...
//   m_Conditions->Connect();                        // visibility, pair exclusion, the four pickers
// The address pickers and the data type write the bound record at once;
// everything else is written only by the OK steps, which the dialog calls
// in its own order:
//   if (!m_Conditions->CheckAddresses(conditions, &failure)) -> warning, stay open
//   if (!m_Conditions->CheckInformValue(&failure))          -> warning, stay open
//   m_Conditions->WriteBack(conditions, &pressTime);
// The refusal labels are the frame button's; a dialog with other labels
// sets them with SetLabels.
class ConditionsPage : public QObject, public DialogPage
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
        QString informValueName;   // "触摸选项卡-通知寄存器-设置值", before a value's refusal
    };
    static Labels DefaultLabels();
    // The default labels but the display bit's, which a dialog words as its
    // own (translated in its own context).
    static Labels DefaultLabelsShowingBitAs(const QString& showBit);

    explicit ConditionsPage(QWidget* dialog);

    void SetLabels(const Labels& labels) { m_Labels = labels; }
    // Widgets from the record; binds the record for the pickers and the
    // data type. `minPressTime` is ignored when the form has no press time.
    void Load(ObjectConditions* conditions, int minPressTime = 0);
    void Connect() override;

    // OK: touch bit, notification bit, notification register (with the
    // chosen data type), display bit; each parsed when its box is checked
    // and then cleared when its edit is hidden. Stops at the first failure
    // with its text in `failure`.
    bool CheckAddresses(ObjectConditions& conditions, QString* failure);
    // The same in two halves, for a dialog that checks the notification
    // value between them: the touch and notification addresses, then the
    // display bit.
    bool CheckTouchAddresses(ObjectConditions& conditions, QString* failure);
    bool CheckDisplayAddress(ObjectConditions& conditions, QString* failure);
    // OK: the notification register is on and its value is empty or not a
    // value of the chosen data type.
    bool CheckInformValue(QString* failure);
    // OK: enables, active states, ban sign, re-login, level masks,
    // notification value; the minimum press time when the form has one and
    // `minPressTime` is given.
    void WriteBack(ObjectConditions& conditions, quint8* minPressTime = nullptr);

    // As a page of its dialog: bound to the record (and the minimum press
    // time, where the form has one), loaded, checked (addresses, then the
    // notification value) and written back as above.
    void Bind(ObjectConditions* conditions, quint8* minPressTime = nullptr);
    void Load() override;
    bool Check(QString* failure) override;
    bool CheckAddresses(QString* failure) { return CheckAddresses(*m_Bound, failure); }
    bool CheckTouchAddresses(QString* failure) { return CheckTouchAddresses(*m_Bound, failure); }
    bool CheckDisplayAddress(QString* failure) { return CheckDisplayAddress(*m_Bound, failure); }
    void WriteBack() override;
    // The press time row takes the size of its texts.
    QWidget* PageWidget() override;

Q_SIGNALS:
    void changed();   // a picker or the data type wrote the record

private:
    Labels m_Labels;
    TouchConditionBox* m_Touch;
    NotificationBox* m_Inform;
    DisplayConditionBox* m_Display;
    PressTimeRow* m_PressTime;
    ObjectConditions* m_Bound = nullptr;
    quint8* m_BoundPressTime = nullptr;
};
