#pragma once
#include "DialogPage.h"
#include "common/LimitPair.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QWidget;
struct NumberFace;
struct StcAddr;

// What the number display's and the number input's dialogs edit alike, on
// the widgets of the same names in either form: on the function page the
// data type, display format, digits and unit; on the range page the
// scaling and the limits with their colours. The number input adds its
// input range, a second pair of limits that works like the first.
//
// Use, in the dialog's constructor (before its PropertyDialogBase::Finish):
//   m_Number = AddPage(new NumberFacePage(this, &d, [this](QLineEdit* e) { return PickAddressFor(e); }));
//   m_Number->AddPair(...);            // the input range, where the form has one
// and the dialog's pages load it (widgets from the value, no slot runs),
// connect it and write it back.
// The format, digits, unit and colours are written at once (changed());
// the data type, scaling and limits only by OK: the Check... steps in the
// dialog's order, then WriteBack.
class NumberFacePage : public QObject, public DialogPage
{
    Q_OBJECT
public:
    // Runs the address picker for the table's address that `edit` shows;
    // true when confirmed.
    using AddressPicker = std::function<bool(QLineEdit*)>;
    using LimitPair = ::LimitPair;
    // OK's parse of the pair's register fields, the dialog's address table's.
    using AddressCheck = LimitPair::AddressCheck;

    NumberFacePage(QWidget* dialog, NumberFace* face, const AddressPicker& pickAddress);

    // The over-range limits, set up by the constructor; the dialog may
    // adjust their OK behaviour before Load.
    LimitPair& Thresholds() { return m_Pairs[0]; }
    // A further pair (the number input's input range), before Load; its index.
    int AddPair(const LimitPair& pair);
    const LimitPair& Pair(int index) const { return m_Pairs.at(index); }
    // The sample shows asterisks while `*password` is set (the number input).
    void UsePassword(const bool* password) { m_Password = password; }

    void Load() override;
    void Connect() override;

    // The data type chosen (written only by OK).
    quint8 ChosenDataType() const;

    // ---- OK's steps; each false with its refusal in `failure` ----
    // With scaling, neither gain nor offset may be empty.
    bool CheckZoom(QString* failure) const;
    // A used pair: its registers by `addresses`, or its constants (not
    // empty, in order), after which its registers are emptied.
    bool CheckPair(const LimitPair& pair, QString* failure, const AddressCheck& addresses) const;
    // The data type, scaling, the pairs' boxes and their constants.
    void WriteBack() override;

    // The flashing modes of the number objects, in mode order.
    static QStringList FlashingModes();
    // An offset register the form keeps hidden: parsed while its box is
    // checked, then emptied with its edit.
    static bool CheckHiddenOffset(QCheckBox* box, QLineEdit* edit, StcAddr& addr, const QString& label,
                                  QString* failure);

Q_SIGNALS:
    void changed();

public Q_SLOTS:
    // The formats, digit limit, constant validators and range of `type`.
    void cbDataTypeIndexChanged(int type);
    // Format := the named one; fraction digits only for decimal formats;
    // the sample is rebuilt.
    void cbShowTypeTextChanged(const QString& name);
    void spinTotalDigitsValueChanged(int total);
    void spinFracDigitsValueChanged(int fraction);
    void ckbUnitStateChanged(int state);
    void editUnitTextChanged(const QString& text);
    void ckbZoomStateChanged(int state);
    // The scaling calculator, starting from the data type, gain and offset shown.
    void btnZoomCalculateClicked();
    void slotSetData(const QString& gain, const QString& offset);
    // Applies the display-format rule to the format now chosen.
    void RebuildSample();

private:
    QWidget* m_Dialog;
    NumberFace* m_Face;
    AddressPicker m_PickAddress;
    const bool* m_Password = nullptr;
    QList<LimitPair> m_Pairs;

    QComboBox* m_DataType;
    QComboBox* m_Format;
    QSpinBox* m_Total;
    QSpinBox* m_Fraction;
    QCheckBox* m_Unit;
    QLineEdit* m_UnitText;
    QCheckBox* m_Zoom;
    QLineEdit* m_Gain;
    QLineEdit* m_Offset;
};
