#pragma once
#include <QObject>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QWidget;
struct MultiStateData;

// The rows of a multi-state object's function page that say how the value
// of its watched word selects a state: the data type ("cbDataType",
// 16-bit or 32-bit unsigned, or a stored type kept), the state type (the
// radio buttons "rdoStateNum", "rdoStateNumPower2" and "rdoCustomState",
// ids 0 to 2) and
// the custom values ("btnCustomState", shown for the custom type, opens
// CustomStateDlg). Every change is written at once.
//
// Prepare, Bind, Load, then Connect.
class StateValueRows : public QObject
{
    Q_OBJECT
public:
    explicit StateValueRows(QWidget* dialog);

    void Prepare();
    void Bind(MultiStateData* data);
    void Load();
    void Connect();

    QComboBox* DataTypeCombo() const { return m_DataType; }
    // The data type shown: the code of an offered entry, or that of a
    // stored type the list does not offer.
    quint8 ChosenType() const;
    QButtonGroup* StateTypeGroup() const { return m_StateType; }

Q_SIGNALS:
    void changed();

public Q_SLOTS:
    void cbDataTypeIndexChanged(int index);
    void btngpStateTypeClicked(int id);
    void btnCustomStateClicked();

private:
    // 16-bit and 32-bit unsigned, at the index of their code
    static constexpr int OfferedTypes = 2;

    quint8 TypeAt(int index) const;

    QWidget* m_Dialog;
    QComboBox* m_DataType;
    QButtonGroup* m_StateType;
    QAbstractButton* m_Custom;
    MultiStateData* m_Data = nullptr;
};
