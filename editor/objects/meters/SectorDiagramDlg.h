#pragma once
#include "common/PropertyDialog.h"
#include "meters/SectorDiagram.h"

class DialRangePage;
class ScaleMarksPage;
class QButtonGroup;

namespace Ui {
class SectorDiagramDlg;
}

// The property dialog of the sector diagram (PropertyDialog): on the basic
// tab the colours, direction, start and sweep, data type, read address,
// value range (DialRangePage) and the flashing rows; the scale tab
// (ScaleMarksPage); the range tab's limits with their colours; the display
// condition. The start is shown from 6 o'clock in the scale's direction.
class SectorDiagramDlg : public PropertyDialog<SectorDiagram>
{
    Q_OBJECT
public:
    SectorDiagramDlg(const SectorDiagram* object, QWidget* parent = nullptr);
    ~SectorDiagramDlg() override;

    // The start angle (Qt's degrees) as the dialog shows it, and back.
    static int ShownStart(int startAngle, bool clockwise);
    static int StartFromShown(int shown, bool clockwise);

public Q_SLOTS:
    void btnReadAddrClicked();

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(SectorDiagramData& data) const override;

private:
    Ui::SectorDiagramDlg* ui;
    DialRangePage* m_Range;
    ScaleMarksPage* m_Scale;
    QButtonGroup* m_Direction;
};
