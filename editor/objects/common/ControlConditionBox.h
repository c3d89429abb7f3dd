#pragma once
#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QString;
struct ObjectConditions;
struct StcCtrlBit;
struct StcCtrlLevel;

// A condition box of an object dialog: the object acts (touch) or is shown
// (display) only while a control bit has its state, or only for some user
// levels. Checking one of the two boxes unchecks the other (which runs its
// slot) and shows the rows of the checked one. The touch and display boxes
// each have a form of their own, named after their kind ("Touch": 
// ckbTouchBitCtrl, editTouchBitCtrl, ..., ckbTouchGrade1; "Show":
// ckbShowBitCtrl, ...); the dialog's form places them, ConditionsPage runs
// their steps.
class ControlConditionBox : public QGroupBox
{
    Q_OBJECT
public:
    // Widgets from the record, bound for the address picker.
    void Load(ObjectConditions* conditions);
    void Connect();
    // OK: the control bit is parsed when its box is checked, under `label`,
    // then cleared when its edit is hidden.
    bool CheckAddress(ObjectConditions& conditions, const QString& label, QString* failure);
    // OK: the enables, the active state and the level mask.
    void WriteBack(ObjectConditions& conditions) const;

Q_SIGNALS:
    void changed();   // the address picker wrote the record

protected:
    // `bit` and `level` are the kind's two conditions in the record.
    ControlConditionBox(QWidget* parent, StcCtrlBit ObjectConditions::*bit, StcCtrlLevel ObjectConditions::*level);

    // After the form's setupUi: the widgets of the kind's names;
    // `levelExtras` are shown with the levels.
    void FindRows(const QString& kind, const QList<QWidget*>& levelExtras);
    // Whether either condition is checked.
    bool AnyOn() const;

    // What the kind keeps besides the two conditions, loaded and written with them.
    virtual void LoadExtras(const ObjectConditions& conditions) { Q_UNUSED(conditions) }
    virtual void WriteExtras(ObjectConditions& conditions) const { Q_UNUSED(conditions) }
    // After a check box showed or hid its rows (and after loading).
    virtual void RowsShown() {}

private Q_SLOTS:
    void bitBoxChanged(int state);
    void levelBoxChanged(int state);
    void pickBit();

private:
    StcCtrlBit ObjectConditions::*m_BitOf;
    StcCtrlLevel ObjectConditions::*m_LevelOf;
    QCheckBox* m_BitBox = nullptr;
    QLineEdit* m_BitEdit = nullptr;
    QPushButton* m_BitButton = nullptr;
    QButtonGroup* m_State = nullptr;
    QList<QWidget*> m_BitRow;
    QCheckBox* m_LevelBox = nullptr;
    QList<QCheckBox*> m_Levels;
    QList<QWidget*> m_LevelRow;
    StcCtrlBit* m_Bit = nullptr;
};
