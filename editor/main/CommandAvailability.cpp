#include "CommandAvailability.h"

#include "ObjectTypeRegistry.h"
#include "ShapeCatalogue.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidgetItem>
#include <QMetaObject>

namespace CommandAvailabilityTexts {

// The texts an action had before it was marked as not available.
const char* const OwnToolTip = "qnOwnToolTip";
const char* const OwnStatusTip = "qnOwnStatusTip";
const char* const Marked = "qnNotAvailable";

bool HasSlot(const QObject* window, const QByteArray& slot)
{
    return window->metaObject()->indexOfSlot(slot.constData()) >= 0;
}

} // namespace CommandAvailabilityTexts

bool CommandAvailability::KindBuilt(int kind)
{
    // Offered once an object of the kind can be placed and then edited: a
    // type registered before its property dialog exists loads, copies and
    // builds, but is not drawn from the toolbox.
    const ObjectType* type = ObjectTypeRegistry::FindByShapeKind(kind);
    return type && type->create && type->openPropertyDialog;
}

bool CommandAvailability::ActionActs(const QAction* action, const QObject* window)
{
    using namespace CommandAvailabilityTexts;
    const QString name = action->objectName();
    const int kind = ShapeCatalogue::KindOfAction(name);
    if (kind != 0)
        return KindBuilt(kind);
    const QByteArray slot = name.toLatin1() + "_triggered()";
    return HasSlot(window, "on_" + slot) || HasSlot(window, slot);
}

QString CommandAvailability::NotAvailableText()
{
    return QCoreApplication::translate("CommandAvailability", "此功能尚未提供");
}

void CommandAvailability::ShowPaletteEntry(QListWidgetItem* entry, const QString& caption)
{
    const bool built = KindBuilt(entry->type());
    entry->setText(caption);
    entry->setToolTip(built ? caption : caption + QLatin1Char('\n') + NotAvailableText());
    entry->setFlags(built ? entry->flags() | Qt::ItemIsEnabled | Qt::ItemIsSelectable
                          : entry->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
}

void CommandAvailability::MarkNotAvailable(QAction* action)
{
    using namespace CommandAvailabilityTexts;
    action->setEnabled(false);
    if (!action->property(Marked).toBool()) {
        // An action without a tooltip of its own shows its text: that stays
        // so, so that the tooltip follows the text after a language switch.
        const QString tip = action->toolTip();
        action->setToolTip(QString());
        action->setProperty(OwnToolTip, tip == action->toolTip() ? QString() : tip);
        action->setProperty(OwnStatusTip, action->statusTip());
        action->setProperty(Marked, true);
    }
    action->setToolTip(NotAvailableText());
    action->setStatusTip(NotAvailableText());
}

bool CommandAvailability::ClearMark(QAction* action)
{
    using namespace CommandAvailabilityTexts;
    if (!action->property(Marked).toBool())
        return false;
    action->setToolTip(action->property(OwnToolTip).toString());
    action->setStatusTip(action->property(OwnStatusTip).toString());
    action->setProperty(Marked, false);
    return true;
}
