#pragma once
// The panel's CSV recipe import (system dialog 3): the CSV files of the
// U-disk's top folder in a table; OK reads the chosen one against the
// current recipe group (RecipeCsvImport) and, when the whole file converts,
// replaces the group's ratios or appends the file's, as the import button
// set the recipe memory's import mode. A bar shows the progress and one
// status line the outcome, in the system language. It only changes the
// recipe memory and its mirrors: the database keeps its content until the
// memory is saved. A 450 x 370 widget on top of its frame page, destroyed
// when it closes; it marks system dialog 3 open for as long as it exists.
#include <QStringList>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

class CSVFileDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CSVFileDlg(QWidget* parent);
    ~CSVFileDlg() override;

private Q_SLOTS:
    void slotDownloadRecipe();
    void slotCloseWidget();

private:
    void SearchCSVFile();
    void Import(const QString& path);
    void ShowFailure(const QString& text);
    void SetProgress(int value);

    QTableWidget* m_Files = nullptr;
    QLabel* m_Status = nullptr;
    QStringList m_Names;
    QProgressBar* m_Progress = nullptr;
};
