#pragma once
#include "DialogPage.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;
struct FaceFlashing;

namespace Ui {
class FlashingRows;
}

// The flashing rows of an object dialog's shape page: the flashing mode of
// a face (the modes are the object type's own; 0 is no flashing) and the
// bit that may allow the flashing. The mode, the flag and the picked bit
// are written at once; OK (CheckFlashing) reads them again and parses the
// bit's text. A two-state object binds the flashing of the state it shows.
//
// Prepare (the modes), Bind, Load, then Connect.
class FlashingRows : public QWidget, public DialogPage
{
    Q_OBJECT
public:
    explicit FlashingRows(QWidget* parent = nullptr);
    ~FlashingRows() override;

    // With `showEmptyAddress` the flashing bit's field shows the text of an
    // empty address too when the page is loaded (Load()), as the word
    // button's form does.
    void Prepare(const QStringList& modes, bool showEmptyAddress = false);
    void Bind(FaceFlashing* flashing);
    // Widgets from the bound flashing, running no slot. The bit's field
    // shows its text form when it holds an address, or always with
    // `addressAlways`.
    void Load(bool addressAlways);
    void Load() override { Load(m_ShowEmptyAddress); }
    void Connect() override;

    // Mode := the combo's index; used := mode not 0 and the box checked;
    // when used, parses the bit's field under `label` ("位控制闪烁地址" by
    // default); then clears the field and the bit when the field is hidden.
    bool CheckFlashing(QString* failure, const QString& label = QString());
    bool Check(QString* failure) override { return CheckFlashing(failure); }

    QComboBox* ModeCombo() const;
    QLineEdit* AddressEdit() const;

Q_SIGNALS:
    void changed();   // after every write

private Q_SLOTS:
    void slotFlashingStateChanged(int mode);
    void slotEnControlFlashingStateChanged(bool on);
    void slotBtnControlFlashingAddrChanged();

private:
    void ShowBitRows(int mode, bool used);

    Ui::FlashingRows* ui;
    FaceFlashing* m_Flashing = nullptr;
    bool m_ShowEmptyAddress = false;
};
