#pragma once
#include <QDockWidget>

class QPoint;
class QTableWidget;

// The output window: the editor's log of checks, saves, builds and searches,
// a dock at the bottom of the main window with one row per message line and
// the icon of its level (0 information, 1 warning, 2 error). Rows written by
// the macro search, the address search and the build's address check name a
// screen and an object; double-clicking such a row shows the screen and
// selects the object.
class InfoOutForm : public QDockWidget
{
    Q_OBJECT
public:
    static InfoOutForm* GetInstance();

    // Appends one row per line of the text ("\n" separated, empty lines
    // kept); non-empty rows of level 1 and 2 carry the level's icon. Scrolls
    // to the last row once the messages of a burst are in (at the next turn
    // of the event loop): a load that writes a row for each of thousands of
    // lost fonts would otherwise lay out the table again for every row.
    void AddMessage(const QString& text, int level);
    // Removes every row.
    void ClearMessages();
    // Sets the dock title in the interface language.
    void Retranslate();
    // The length the docked title bar, upright at the dock's left, leaves
    // for the title at the dock's present height: the close and float
    // buttons take the rest.
    int TitleRoom() const;
    QTableWidget* MessageTable() const { return tableOutInfo; }

public Q_SLOTS:
    // Shows the screen and selects the object that the row names.
    void tableOutInfoDoubleClicked(int row, int column);
    // The context menu with "clear" at the cursor.
    void OntableOutInfoContextMenuRequested(const QPoint& pos);
    void actClearAllMsg_triggered();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit InfoOutForm(QWidget* parent = nullptr);
    // Keeps the docked window at least as high as its title needs.
    void FitTitle();
    QTableWidget* tableOutInfo;
    bool m_ScrollPending = false;
};
