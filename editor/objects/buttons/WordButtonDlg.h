#pragma once
#include <QDialog>

class ConditionsPage;
class FaceRows;
class PictureRows;
class QButtonGroup;
class QGraphicsItem;
class QGraphicsScene;
class TextLibRows;
class TextStyleRows;
class WordButton;

namespace Ui {
class WordButtonDlg;
}

// The property dialog of the word button. It edits a preview copy of the
// button, never the button itself: every widget writes into the copy, and OK
// checks the fields in a fixed order (the first refusal is shown and keeps
// the dialog open) before it writes the rest. The caller reads the copy
// after an accepted exec() and before it deletes the dialog.
class WordButtonDlg : public QDialog
{
    Q_OBJECT
public:
    WordButtonDlg(const WordButton* object, QWidget* parent = nullptr);
    ~WordButtonDlg() override;

    // The preview copy; it lives as long as the dialog.
    WordButton* Preview() const { return m_Copy; }


public Q_SLOTS:
    void btngpFuncClicked(int code);
    void cbWordDataTypeTextChanged(const QString& text);
    void btnWriteAddrClicked();
    void ckbWOffsetAddrStateChanged(int state);
    void btnWOffsetAddrClicked();
    void spinTotalDigitsValueChanged(int value);
    void spinFracDigitsValueChanged(int value);
    void ckbNeedConfirmStateChanged(int state);
    void btnHelpClicked();
    void accept() override;

private:
    void SetupWidgets();
    void FillWidgets();
    void ConnectSlots();
    // OK's steps before the write-back; false with the refusal text.
    bool CheckWriteAddr(QString* failure);
    bool CheckConstant(QString* failure);
    bool CheckLimits(QString* failure);
    bool CheckOffsetAddr(QString* failure);
    void WriteBack();
    // Whether the current function uses the constant (all but entering a value or a password).
    bool FunctionUsesConstant() const;

    Ui::WordButtonDlg* ui;
    WordButton* m_Copy = nullptr;
    QGraphicsScene* m_Scene = nullptr;
    QButtonGroup* m_FuncGroup = nullptr;
    ConditionsPage* m_Conditions = nullptr;
    TextLibRows* m_TextLib = nullptr;
    TextStyleRows* m_Style = nullptr;
    FaceRows* m_Face = nullptr;
    PictureRows* m_Picture = nullptr;
};
