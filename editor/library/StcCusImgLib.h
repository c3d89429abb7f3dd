#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class ImgGroup;

// One picture library as the picture library window holds it: a system
// library (one category in one format), a custom library (a folder of the
// custom library folder with its CusImgFile) or the project library's work
// record. The record owns its groups and their states; a group that a scene
// shows is taken out of the scene before it is deleted.
struct StcCusImgLib
{
    StcCusImgLib() = default;
    ~StcCusImgLib();
    StcCusImgLib(const StcCusImgLib&) = delete;
    StcCusImgLib& operator=(const StcCusImgLib&) = delete;

    // Deletes every group with its states (a group that a scene shows is
    // taken out of the scene first).
    void ClearGroups();
    // Deletes one group and its states, which must no longer be listed.
    static void DeleteGroup(ImgGroup* group);

    QList<ImgGroup*> groups;   // display order
    QString name{""};          // display name; system records: category + "_svg" / "_bit"
    QString folder;            // custom: "CusLib" + n under the custom library folder
    bool rename = false;       // the naming dialog renames (true) or names a new library
    QStringList picNames;      // custom: base names of the picture files of the folder
    QList<int> useCounts;      // custom: parallel to picNames, states using each file
    QStringList prjCusPics;    // project record: base names in the project's custom picture folder
    QStringList prjExtPics;    // project record: base names in the project's imported picture folder
};
