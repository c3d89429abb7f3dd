#pragma once
#include <QDockWidget>

class QTableWidget;

// The output window: the editor's log of checks, saves and builds, one
// message per row with the icon of its level.
class InfoOutForm : public QDockWidget
{
    Q_OBJECT
public:
    static InfoOutForm* GetInstance();

    void AddMessage(const QString& text, int level);
    void ClearMessages();
    QTableWidget* MessageTable() const { return m_Table; }

private:
    explicit InfoOutForm(QWidget* parent = nullptr);
    QTableWidget* m_Table;
};
