#pragma once
#include <QDialog>
#include <QVector>

class QDialogButtonBox;
class QLabel;
class QListWidget;

// A plain pick list: an optional text, one row per pointer the caller gives
// and optional Ok and Cancel buttons. After an accepted exec() CurrentData
// gives the pointer of the chosen row. The dialog does not own the pointers.
class ListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ListDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ListDialog() override;

    // The label is shown exactly when the text is not empty.
    void SetLabel(const QString& text);
    // Adds "确认" (accepts) and/or "取消" (rejects).
    void SetButtons(bool ok, bool cancel);
    // Accepts the dialog on the list widget's signal (SIGNAL() form), e.g.
    // SIGNAL(itemClicked(QListWidgetItem*)) to pick with one click.
    void ConnectAccept(const char* signal);
    void AddItem(const QString& text, void* data);
    // The pointer of the current row; null when no row is current.
    void* CurrentData() const;

    QListWidget* List() const { return m_List; }

private:
    QLabel* m_Label;
    QListWidget* m_List;
    QDialogButtonBox* m_Buttons;
    QVector<void*> m_Data; // element i belongs to row i
};
