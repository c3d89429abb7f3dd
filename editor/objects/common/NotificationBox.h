#pragma once
#include <QGroupBox>

class QButtonGroup;
class QString;
struct ObjectConditions;

namespace Ui {
class NotificationBox;
}

// The notification of an object dialog ("通知"): after acting, the object
// writes a bit with its value, or a value of a data type to a register. The
// two exclude each other. The dialog's form places the box; ConditionsPage
// runs its steps.
class NotificationBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit NotificationBox(QWidget* parent = nullptr);
    ~NotificationBox() override;

    // Fills the data types (index = data-type code 0..6).
    void Prepare();
    // Widgets from the record, bound for the pickers and the data type.
    void Load(ObjectConditions* conditions);
    void Connect();
    // OK: the bit (label `bitLabel`), then the register with the chosen
    // data type (`wordLabel`), each parsed when its box is checked and
    // cleared when its edit is hidden.
    bool CheckAddresses(ObjectConditions& conditions, const QString& bitLabel, const QString& wordLabel,
                        QString* failure);
    // OK: the register is on and its value is empty (refused with
    // `emptyRefusal`) or not a value of the chosen data type (refused with
    // `valueName`, "-" and ValueText's refusal).
    bool CheckValue(const QString& emptyRefusal, const QString& valueName, QString* failure) const;
    // OK: the enables, the bit's value and the register's value text.
    void WriteBack(ObjectConditions& conditions) const;

Q_SIGNALS:
    void changed();   // a picker or the data type wrote the record

private Q_SLOTS:
    void ckbInformBitStateChanged(int state);
    void ckbInformRegStateChanged(int state);
    void cbInformDataTypeTextChanged(const QString& text);
    void btnInformBitAddrClicked();
    void btnInformRegAddrClicked();

private:
    void ShowBitRow(bool on);
    void ShowRegisterRow(bool on);
    void SetValueValidator(int dataType);

    Ui::NotificationBox* ui;
    QButtonGroup* m_Value;
    ObjectConditions* m_Record = nullptr;
};
