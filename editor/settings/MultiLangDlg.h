#pragma once
#include <QDialog>

class MultiLang;

namespace Ui {
class MultiLangDlg;
}

// The project's languages: how many (1 to 6) and their names. OK writes the
// table, brings the main window's language selectors and the panel's start
// language in line and blanks the text-library texts of languages no longer
// in use. It holds no copy: every value lives in its widgets until OK.
class MultiLangDlg : public QDialog
{
    Q_OBJECT
public:
    MultiLangDlg(MultiLang* langs, QWidget* parent = nullptr);
    ~MultiLangDlg() override;

public Q_SLOTS:
    void accept() override;

private:
    void InitDialog();
    // Rows 0 to index shown, the others hidden (their names stay).
    void cbNumLangIndexChanged(int index);
    // The texts of the languages from `firstUnused` on become one blank in
    // every text library.
    static void BlankUnusedTexts(int firstUnused);

    Ui::MultiLangDlg* ui;
    MultiLang* m_Langs;
};
