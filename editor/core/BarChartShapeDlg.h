#pragma once
#include <QBrush>
#include <QColor>
#include <QDialog>
#include <QStringList>

class ShapeScene;

namespace Ui {
class BarChartShapeDlg;
}

// Picker of the bar graph's style: the two drawn bars and one preview per
// library picture, in rows of four. The first press on a preview stores its
// style into the caller's byte, reports it and closes the dialog.
class BarChartShapeDlg : public QDialog
{
    Q_OBJECT
public:
    BarChartShapeDlg(quint8* style, const QBrush& barBrush, const QColor& background, const QColor& frame,
                     const QStringList& pictures, QWidget* parent = nullptr);
    ~BarChartShapeDlg() override;

    ShapeScene* Scene() const { return m_Scene; }

Q_SIGNALS:
    void signalShapeItemItemClicked(int style);

public Q_SLOTS:
    void ShapeItemClicked(int style);

private:
    Ui::BarChartShapeDlg* ui;
    ShapeScene* m_Scene;
    quint8* m_Style;
};
