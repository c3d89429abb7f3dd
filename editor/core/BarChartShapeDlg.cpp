/*
 * Fills a scene with numbered previews and turns a press on one into a stored style, a signal and
 * a closed dialog. ShapeItemClicked() writes through the caller's pointer, so that byte must live
 * as long as the dialog.
 */
#include "BarChartShapeDlg.h"

#include "BarChartShapeItem.h"
#include "DialogKit.h"
#include "ShapeScene.h"
#include "ui_barchartshapedlg.h"

BarChartShapeDlg::BarChartShapeDlg(quint8* style, const QBrush& barBrush, const QColor& background,
                                   const QColor& frame, const QStringList& pictures, QWidget* parent)
    : QDialog(parent), ui(new Ui::BarChartShapeDlg), m_Scene(new ShapeScene(this)), m_Style(style)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    setWindowTitle(tr("外形样式"));
    m_Scene->setSceneRect(0, 0, 390, 900);
    ui->gvBarchart->setScene(m_Scene);
    // Two drawn bars precede the pictures: 3 pictures give styles 0 to 4, and style 4 opens the
    // second row at (0, 120).
    for (int i = 0; i <= pictures.size() + 1; ++i) {
        auto* item = new BarChartShapeItem(i, QRectF(-10, 0, 95, 100), barBrush, background, frame, pictures);
        m_Scene->addItem(item);
        item->setPos(105 * (i % 4), 10 + 110 * (i / 4));
    }
    ui->gvBarchart->centerOn(0, 0);
    connect(m_Scene, &ShapeScene::ClickedItem, this, &BarChartShapeDlg::ShapeItemClicked);
}

BarChartShapeDlg::~BarChartShapeDlg()
{
    delete ui;
}

void BarChartShapeDlg::ShapeItemClicked(int style)
{
    *m_Style = quint8(style);
    Q_EMIT signalShapeItemItemClicked(style);
    close();
}
