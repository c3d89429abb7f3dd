#pragma once
// What the channel threads need of the recipe store to move the current
// recipe between the store and the devices. A transfer is ordered by
// setting bits of the transfer state (bit 0 the panel's own registers, bit
// n + 1 master channel n); each channel thread serves its bit, element by
// element, and clears it when it is done.
//
// The start-up installs the recipe store's object before any channel
// thread starts; tests install a recording one. The base class answers as
// a panel without recipes would: no transfer is ever pending.
//
// The channel threads call these from their own threads; the store guards
// its data with its own lock.
#include "StcRecipeDataType.h"

#include <QList>

class RecipeTransfer
{
public:
    // Recipe commands that move data to or from the devices.
    enum Order : quint8 { OrderWrite = 1, OrderRead = 2, OrderReadAgain = 3 };

    virtual ~RecipeTransfer();

    // The transfer-state byte.
    virtual quint8 GetComState();
    // Clears bit `bit` of the transfer state.
    virtual void ComComplete(quint8 bit);
    // The pending command (Order; other values move nothing).
    virtual quint8 GetOrd();
    // The command the transfer under way was started with, what a channel's
    // part moves (the pending command where the store keeps no other): a
    // command given while it runs replaces the pending one only.
    virtual quint8 TransferOrd();
    // Number of elements of the current recipe group, and where each lives.
    virtual int ComItemNum();
    virtual void GetComInfor(int item, StcRecipeDataType& info);
    // The element's words in the current recipe.
    virtual void GetDateList(int item, QList<unsigned short>& values);
    // Stores the words into the element of the current recipe. `add` is true
    // at the start of a transfer and is kept from element to element: the
    // store may append a new recipe for the first element and clear the flag.
    virtual void SetDateList(int item, const QList<unsigned short>& values, bool& add);
    // Copies the registers a recipe group is mirrored to into its current
    // recipe (before a write), and the current recipe into them (after a read).
    virtual void SaveRegisterDataToRecipe();
    virtual void SaveRatioDataToRegister();

    // The installed store (never null). Install(nullptr) restores the
    // defaults. The object stays owned by the caller.
    static RecipeTransfer* Current();
    static void Install(RecipeTransfer* store);
};
