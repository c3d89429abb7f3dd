#pragma once
#include "AddressWalk.h"

#include <QString>

class Frame;
class QGraphicsItem;
struct StcAddr;

// One address of the project as the address tools see it: the record in
// the project (not owned), whether its owner uses it, and the two texts
// that say where: the range (the screen, "画面-001:Main", or "工程管理器"
// for the project settings) and the use within it ("位按钮0003-写入地址",
// "宏指令-初始化-0-地址变量0", "时间同步-写入地址"). The search and the
// project's list name a setting in full ("位置: 工程管理器-时间同步-写入地址").
struct AddressPlace
{
    bool inUse = false;
    StcAddr* address = nullptr;
    int readOnly = 0;          // 1: the address list does not edit it in place
    QString range;
    QString use;
    bool setting = false;      // of the project settings (no screen)
    Frame* screen = nullptr;
    QGraphicsItem* object = nullptr;  // null for settings and macro addresses
    AddressUses uses;          // what the communication-file collection registers

    // The whole location in one text, as the search and the project's
    // address list give it: "画面-001:Main-位按钮0003-写入地址", or for a
    // setting "位置: 工程管理器-时间同步-写入地址".
    QString Location() const;
    // The registers the address covers from its own on (1 at least).
    int Words() const;
};
