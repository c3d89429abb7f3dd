// The main window's services around the screens of the editing area.
#include "MainWindow.h"

#include "AbstractShapeType.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "Utility.h"

namespace MainWindowScreens {

// The two XY charts have no object-name abbreviation (their stored names
// are formed otherwise) but are still named in pick lists.
QString PickListOnlyAbbreviation(int type)
{
    switch (type) {
    case 65600: return QStringLiteral("XYTrC");
    case 65601: return QStringLiteral("XYCurve");
    default: return QString();
    }
}

} // namespace MainWindowScreens

QString MainWindow::getCustomdItemText(QGraphicsItem* item)
{
    // Only single objects carry a control number; groups and handles have
    // no abbreviation either.
    const auto* object = dynamic_cast<const AbstractShapeType<QGraphicsItem>*>(item);
    if (!object)
        return QString();
    const quint16 number = quint16(object->GetControlNo());
    const QString name = Utility::GetShapeName(item->type(), number);
    if (!name.isEmpty())
        return name;
    const QString abbreviation = MainWindowScreens::PickListOnlyAbbreviation(item->type());
    if (abbreviation.isEmpty())
        return QString();
    return abbreviation + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

void MainWindow::RegisterItem(QGraphicsItem* item)
{
    if (item && g_HMI && g_HMI->editForm)
        g_HMI->editForm->AddToControlList(item);
}
