// The bit, word and frame buttons in the object-type registry: their
// constructors, property copies, addresses and panel records.
#include "buttons/BitButton.h"
#include "buttons/BitButtonDlg.h"
#include "common/PropertyDialogKit.h"
#include "common/ButtonPanelRecord.h"
#include "buttons/FrameButton.h"
#include "buttons/FrameButtonDlg.h"
#include "ObjectTypeRegistry.h"
#include "Utility.h"
#include "buttons/WordButton.h"
#include "buttons/WordButtonDlg.h"

#include <QCoreApplication>

namespace ButtonTypes {

// The address roles that name a button's address in the messages of the
// address checks.
const char* const WriteRole = QT_TRANSLATE_NOOP("ButtonTypes", "-写入地址");
const char* const MonitorRole = QT_TRANSLATE_NOOP("ButtonTypes", "-监视地址");
const char* const OnFlashingRole = QT_TRANSLATE_NOOP("ButtonTypes", "-状态1闪烁-位控制闪烁");
const char* const OffFlashingRole = QT_TRANSLATE_NOOP("ButtonTypes", "-状态0闪烁-位控制闪烁");
const char* const FlashingRole = QT_TRANSLATE_NOOP("ButtonTypes", "-闪烁-位控制闪烁");

QString Role(const char* text)
{
    return QCoreApplication::translate("ButtonTypes", text);
}

// Flashing bits reach the panel, and so the address collection, from V107 on.
bool FlashingInUse(const FaceFlashing& flashing, int walker)
{
    return flashing.bitUsed && (walker != 2 || ButtonPanelRecord::TargetAtLeast("V107"));
}

// The roles every button ends with: its conditions, then its flashing bits.
void VisitConditions(ObjectConditions& conditions, const ObjectType::AddressVisitor& visit)
{
    conditions.VisitAddresses([&](bool inUse, StcAddr* addr, const QString& role) { visit(inUse, addr, role, 0); });
}

template<typename T>
ObjectType::PanelRecordWriter PanelWriterOf()
{
    return [](QGraphicsItem* item, QDataStream& stream) { return static_cast<T*>(item)->CompileToPanel(stream); };
}

template<typename T>
void RegisterCommon()
{
    ObjectTypeRegistry::RegisterFactory(T::Type, ObjectTypeRegistry::RectFactory<T>());
    ObjectTypeRegistry::RegisterCopy(T::Type, ObjectTypeRegistry::CopyFromOf<T>());
    ObjectTypeRegistry::RegisterPanelRecordWriter(T::Type, PanelWriterOf<T>());
    // the project save copies the per-state pictures into the project folder
    ObjectTypeRegistry::RegisterPicturePaths(T::Type, [](const QGraphicsItem* item) {
        return static_cast<const T*>(item)->imgList.paths;
    });
    // the picture library gathers the project's picture groups
    ObjectTypeRegistry::RegisterImageList(T::Type, [](QGraphicsItem* item) {
        auto* object = static_cast<T*>(item);
        object->imgList.objectName = Utility::GetShapeName(T::Type, quint16(object->GetControlNo()));
        return &object->imgList;
    });
}

} // namespace ButtonTypes

void RegisterButtonTypes()
{
    using namespace ButtonTypes;
    RegisterCommon<BitButton>();
    RegisterCommon<WordButton>();
    RegisterCommon<FrameButton>();
    ObjectTypeRegistry::RegisterPropertyDialog(BitButton::Type, &PropertyDialogKit::Run<BitButtonDlg, BitButton>);
    ObjectTypeRegistry::RegisterPropertyDialog(WordButton::Type, &PropertyDialogKit::Run<WordButtonDlg, WordButton>);
    ObjectTypeRegistry::RegisterPropertyDialog(FrameButton::Type, &PropertyDialogKit::Run<FrameButtonDlg, FrameButton>);

    // The addresses a multiple copy advances, in record order: the monitor
    // bit only while the flag stored right after the write offset is set.
    ObjectTypeRegistry::RegisterCopyAddresses(BitButton::Type, [](QGraphicsItem* item) {
        auto* button = static_cast<BitButton*>(item);
        QList<StcAddr*> addresses{&button->writeAddr};
        if (button->monitor)
            addresses << &button->monitorAddr;
        return addresses;
    });
    ObjectTypeRegistry::RegisterCopyAddresses(WordButton::Type, [](QGraphicsItem* item) {
        return QList<StcAddr*>{&static_cast<WordButton*>(item)->writeAddr};
    });

    ObjectTypeRegistry::RegisterAddressRoles(BitButton::Type, [](QGraphicsItem* item, int walker,
                                                                 const ObjectType::AddressVisitor& visit) {
        auto* button = static_cast<BitButton*>(item);
        visit(true, &button->writeAddr, Role(WriteRole), 0);
        visit(button->monitor && !button->monitorSameAsWrite, &button->monitorAddr, Role(MonitorRole), 0);
        VisitConditions(button->conditions, visit);
        visit(FlashingInUse(button->onFlashing, walker), &button->onFlashing.bit, Role(OnFlashingRole), 0);
        visit(FlashingInUse(button->offFlashing, walker), &button->offFlashing.bit, Role(OffFlashingRole), 0);
    });
    ObjectTypeRegistry::RegisterAddressRoles(WordButton::Type, [](QGraphicsItem* item, int walker,
                                                                  const ObjectType::AddressVisitor& visit) {
        auto* button = static_cast<WordButton*>(item);
        visit(true, &button->writeAddr, Role(WriteRole), 0);
        VisitConditions(button->conditions, visit);
        visit(FlashingInUse(button->flashing, walker), &button->flashing.bit, Role(FlashingRole), 0);
    });
    ObjectTypeRegistry::RegisterAddressRoles(FrameButton::Type, [](QGraphicsItem* item, int walker,
                                                                   const ObjectType::AddressVisitor& visit) {
        auto* button = static_cast<FrameButton*>(item);
        VisitConditions(button->conditions, visit);
        visit(FlashingInUse(button->flashing, walker), &button->flashing.bit, Role(FlashingRole), 0);
    });
}
