#pragma once

// Who walks an object's addresses, and for which panel version. The address
// search, the address list and the build's address collection see the same
// addresses of an object; only whether an address counts as in use may
// differ between them (the collection takes only what the panel version
// being built reads).
struct AddressWalk
{
    enum Walker { Search = 0, List = 1, Collection = 2 };

    // An int converts: the walker's number, for the panel version last built.
    AddressWalk(int walker, int target = 109)
        : walker(Walker(walker))
        , target(target)
    {
    }

    Walker walker;
    int target;  // 102..109, the panel version the collection is for
};
