// The address collection of a build pass: every PLC address of the project
// in its device's addressing, in the scans' fixed order.
#include "CommDataPass.h"

#include "AbstractShapeType.h"
#include "AddressCollection.h"
#include "CommConnect.h"
#include "CommData.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MacroData.h"
#include "PopupForm.h"
#include "RecipeDataSet.h"
#include "SettingsAddresses.h"
#include "StcAddr.h"
#include "Utility.h"

#include <QGraphicsItem>

namespace CommDataPassScan {

// "BBtn0001-写入地址 (1\X777)": the object and role of an address in a failure.
QString ObjectAddressText(const QGraphicsItem* item, const QString& role, const StcAddr& addr)
{
    const auto* shape = dynamic_cast<const AbstractShapeType<QGraphicsItem>*>(item);
    // An item that is not such a shape gets an empty name, and the text then begins with the role.
    const QString name = shape ? Utility::GetShapeName(item->type(), quint16(shape->GetControlNo())) : QString();
    return QStringLiteral("%1%2 (%3)").arg(name, role, Utility::GetAddrText(addr));
}

} // namespace CommDataPassScan

bool CommDataPass::MakeComData(HMI& hmi, int target, const QString& folder, AddressCollection& collection,
                               QString& failure)
{
    if (!hmi.commConnect) {
        failure = CommData::tr("工程没有连接，通信数据无法生成!");
        return false;
    }
    // Drops the previous pass's entries; without this they would be written again next to the new
    // ones.
    collection.Begin(*hmi.commConnect, target);
    // A failed collection returns before WriteComData, so an existing file is not touched.
    if (!CollectAddr(hmi, collection, failure))
        return false;
    const FrameEditForm* form = hmi.editForm;
    // The counts have the same 16-bit width as the list positions given to the scans, and they
    // size the poll lists: with 3 frames, positions 0 to 2 have a list.
    const quint16 frames = form ? quint16(form->frameList.size()) : 0;
    const quint16 windows = form ? quint16(form->popupList.size()) : 0;
    return WriteComData(hmi, target, collection, frames, windows, folder, failure);
}

// Stops at the first scan that fails. Entries registered up to then stay in the collection until
// the next Begin, so they must not be used after a false result.
bool CommDataPass::CollectAddr(HMI& hmi, AddressCollection& collection, QString& failure)
{
    if (!CollectSettingsAddr(hmi, collection, failure))
        return false;
    FrameEditForm* form = hmi.editForm;
    // A project without an edit form still succeeds with the addresses of its settings alone.
    if (!form)
        return true;
    // System windows are the panel's own and are not scanned.
    for (int i = 0; i < form->frameList.size(); ++i) {
        if (!CollectScreenAddr(*form->frameList.at(i), StcComMapEntry::FrameList, quint16(i), collection, failure))
            return false;
    }
    for (int i = 0; i < form->popupList.size(); ++i) {
        if (!CollectScreenAddr(*form->popupList.at(i), StcComMapEntry::WindowList, quint16(i), collection, failure))
            return false;
    }
    // Below version 109 the file has no fields for the chart tables, so their addresses are not
    // collected.
    if (collection.Target() < 109)
        return true;
    if (!CollectXyTrendAddr(hmi, collection, failure))
        return false;
    for (int i = 0; i < form->frameList.size(); ++i) {
        // The position is the one used for the frame's ordinary list above, so a frame's tables
        // and its poll list carry the same index; only the list kind tells them apart.
        if (!CollectScreenXyCurveAddr(*form->frameList.at(i), StcComMapEntry::FrameXyCurveTable, quint16(i),
                                      collection, failure))
            return false;
    }
    for (int i = 0; i < form->popupList.size(); ++i) {
        if (!CollectScreenXyCurveAddr(*form->popupList.at(i), StcComMapEntry::WindowXyCurveTable, quint16(i),
                                      collection, failure))
            return false;
    }
    return CollectXyCurveAddr(hmi, collection, failure);
}

bool CommDataPass::CollectSettingsAddr(HMI& hmi, AddressCollection& collection, QString& failure)
{
    const AddressWalk walk(AddressWalk::Collection, collection.Target());
    // Position 0 is a mere filler, as the always list is a single list and ignores it.
    if (!SettingsAddresses::Visit(hmi, walk, collection.Registrar(StcComMapEntry::AlwaysList, 0))) {
        failure = CommData::tr("报警的监视地址超过8个或与其数据类型不一一对应，通信数据无法生成!");
        return false;
    }
    return true;
}

bool CommDataPass::CollectScreenAddr(Frame& screen, quint8 listKind, quint16 listPos, AddressCollection& collection,
                                     QString& failure)
{
    const AddressWalk walk(AddressWalk::Collection, collection.Target());
    const ObjectType::AddressVisitor registrar = collection.Registrar(listKind, listPos);
    // Macros are registered ahead of the objects, so their entries precede those of the objects in
    // the collection.
    if (MacroData* macros = screen.GetMacroData())
        SettingsAddresses::VisitMacros(*macros, false, walk, registrar);
    // Topmost first, the scene's own order. Items that are no object
    // (handles, groups) have no type of the registry; the objects of a
    // group are items of the scene themselves.
    for (QGraphicsItem* item : screen.items()) {
        const ObjectType* type = ObjectTypeRegistry::Find(item->type());
        if (!type || !type->addressRoles)
            continue;
        // Runs before the type's addresses are visited and can refuse the object; the reason is
        // then the one it wrote into the failure text itself.
        if (type->prepareCollection && !type->prepareCollection(item, &failure))
            return false;
        type->addressRoles(item, walk, registrar);
        // The visitor has no return value, so a strict failure is looked up after each object.
        // Checking later would name the wrong item in the message.
        if (const StcAddr* failed = collection.StrictFailure()) {
            const QString place = listKind == StcComMapEntry::WindowList ? CommData::tr("窗口-%1")
                                                                          : CommData::tr("画面-%1");
            failure = CommData::tr("%1: %2 不能转换为连接设备的地址，通信数据无法生成!")
                          .arg(place.arg(screen.Name()),
                               CommDataPassScan::ObjectAddressText(item, collection.StrictFailureRole(), *failed));
            return false;
        }
    }
    return true;
}

bool CommDataPass::IsPlcAddr(const StcAddr& addr)
{
    // Connection 0 is the panel's own memory. Register counts such an address as done and adds no
    // entry, so callers need no test of their own.
    return !addr.addrText.isEmpty() && addr.connection != 0;
}

quint8 CommDataPass::RecipeConnections(const HMI& hmi)
{
    quint8 mask = 0;
    if (!hmi.recipeDataSet)
        return mask;
    for (const StcRecipe& recipe : qAsConst(hmi.recipeDataSet->recipes)) {
        for (const StcRecipePart& part : recipe.parts) {
            // Connection 1 sets 1, connection 2 sets 2 and connection 3 sets 4, so recipes on
            // connections 1 and 3 give 5. The range test keeps the panel's own memory out, where
            // the shift count would be -1. WriteComData tests these bits to keep a channel whose
            // maps are empty.
            if (part.dataAddr.connection >= 1 && part.dataAddr.connection <= 3)
                mask |= quint8(1u << (part.dataAddr.connection - 1));
        }
    }
    return mask;
}
