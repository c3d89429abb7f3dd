/*
 * Lays out one cell per colour variant in a grid and passes a click on through the scene's
 * ClickedItem signal to the target cell. The caller must have set the target's colorCount
 * beforehand, since it decides how many variants are built.
 */
#include "ColorTypeDlg.h"

#include "ColorScene.h"
#include "DialogKit.h"
#include "ImgItem.h"
#include "ui_colortypedlg.h"

#include <QPushButton>

namespace ColorTypeDlgLayout {
const int s_Columns = 5;
const int s_Pitch = 75;
const qreal s_CellSize = 70;
} // namespace ColorTypeDlgLayout

ColorTypeDlg::ColorTypeDlg(ImgItem* target, QWidget* parent)
    : QDialog(parent), ui(new Ui::ColorTypeDlg), m_Target(target)
{
    using namespace ColorTypeDlgLayout;
    ui->setupUi(this);
    setWindowTitle(tr("选择颜色"));
    ui->BtnBox->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    ui->BtnBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    DialogKit::Prepare(this);
    m_Scene = new ColorScene(this);

    const int colours = m_Target->colorCount;
    // Rounds up to whole rows: 7 colours give (7 + 4) / 5 = 2 rows and a scene height of 160.
    const int rows = (colours + s_Columns - 1) / s_Columns;
    m_Scene->setSceneRect(0, 0, 390, rows * s_Pitch + 10);
    for (int k = 0; k < colours; ++k) {
        auto* variant = new ImgItem(VariantPath(m_Target->imgPath, k + 1), m_Target->isSvg,
                                    QRectF(0, 0, s_CellSize, s_CellSize));
        m_Scene->addItem(variant);
        // For k = 6 the cell is in column 1, row 1, at (85, 85); colours count from 1, so it shows
        // colour 7.
        variant->setPos((k % s_Columns) * s_Pitch + 10, (k / s_Columns) * s_Pitch + 10);
    }
    ui->gvSelectColor->setScene(m_Scene);
    ui->gvSelectColor->centerOn(0, 0);

    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &ColorTypeDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &ColorTypeDlg::reject);
    connect(m_Scene, &ColorScene::ClickedItem, this, &ColorTypeDlg::ColorItemClicked);
}

ColorTypeDlg::~ColorTypeDlg()
{
    delete ui;
}

// For example "lamp001_2_3.svg" with colour 5 gives the stem "lamp001_2_" and the result
// "lamp001_2_5.svg".
QString ColorTypeDlg::VariantPath(const QString& path, int colour)
{
    // The suffix follows the last dot; the stem keeps everything up to the
    // last underscore (the colour number is what follows it).
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? path : path.left(dot);
    const QString suffix = dot < 0 ? QString() : path.mid(dot + 1);
    const QString stem = base.left(base.lastIndexOf(QLatin1Char('_')) + 1);
    return stem + QString::number(colour) + QLatin1Char('.') + suffix;
}

void ColorTypeDlg::accept()
{
    QDialog::accept();
}

// Marks just the clicked variant and changes the target without waiting for OK; accepting tells
// the caller to redraw.
void ColorTypeDlg::ColorItemClicked(ImgItem* item)
{
    m_Scene->clearSelection();
    item->setSelected(true);
    // all variants of a state share the SVG flag and the colour count
    m_Target->SetPath(item->imgPath, m_Target->isSvg);
}
