#pragma once
#include <QDialog>

namespace Ui {
class ColorTypeDlg;
}

class ColorScene;
class ImgItem;

// Shows every colour variant of a system picture (the files of its state
// folder: <group>_<state>_<colour>.<suffix>, colours numbered from 1) and makes
// the clicked one the target cell's picture at once. The target must hold a
// system picture with a colour count of at least 2. Runs modally and deletes
// itself when closed; callers redraw their cells after OK.
class ColorTypeDlg : public QDialog
{
    Q_OBJECT
public:
    ColorTypeDlg(ImgItem* target, QWidget* parent);
    ~ColorTypeDlg() override;

    // The picture path of colour `colour` (from 1) of a system picture's state.
    static QString VariantPath(const QString& path, int colour);

public Q_SLOTS:
    void accept() override;
    void ColorItemClicked(ImgItem* item);

private:
    Ui::ColorTypeDlg* ui;
    ImgItem* m_Target;  // the caller's cell
    ColorScene* m_Scene;
};
