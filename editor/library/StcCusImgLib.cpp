/*
 * The destructor and an explicit clear share one path, which skips null groups and empties the
 * list only after every group in it is freed.
 */
#include "StcCusImgLib.h"

#include "ImgGroup.h"
#include "ImgItem.h"

#include <QGraphicsScene>

StcCusImgLib::~StcCusImgLib()
{
    ClearGroups();
}

void StcCusImgLib::ClearGroups()
{
    for (ImgGroup* group : qAsConst(groups))
        DeleteGroup(group);
    groups.clear();
}

void StcCusImgLib::DeleteGroup(ImgGroup* group)
{
    if (!group)
        return;
    if (group->scene())
        group->scene()->removeItem(group);
    qDeleteAll(group->states);
    group->states.clear();
    delete group;
}
