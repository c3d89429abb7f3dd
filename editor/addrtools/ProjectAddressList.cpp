#include "ProjectAddressList.h"

#include "ProjectAddressWalk.h"

#include <QCoreApplication>

void ProjectAddressList::GetAllAddr(HMI& hmi, QList<StcAddrItem>& list)
{
    // System windows are listed as well: the panel shows them, so an
    // address of theirs that the device lacks must stop the build, and a
    // connection change must move it like any other.
    const ProjectAddressWalk::Prefixes prefixes{QCoreApplication::translate("AddrListDlg", "画面-"),
                                                QCoreApplication::translate("AddrListDlg", "窗口-"),
                                                QCoreApplication::translate("AddrListDlg", "系统窗口-")};
    ProjectAddressWalk::Project(hmi, AddressWalk(AddressWalk::List), prefixes, [&list](const AddressPlace& place) {
        if (place.inUse && place.address)
            list << StcAddrItem{place.address, place.Location(), place.Words(), place.uses.Written()};
    });
}
