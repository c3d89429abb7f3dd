#pragma once
// Binds every address a screen object uses to registers of its own on one
// connection, as a user fills the address fields of its dialog: each word
// address a holding register ("MW", two apart: room for a 32-bit value),
// each bit address a coil ("MB"), counted on from the cursor; an address
// kept equal to another one takes the other's.
class QGraphicsItem;

struct RegisterCursor
{
    int words = 0;
    int bits = 0;
};

void BindToRegisters(QGraphicsItem* item, int connection, RegisterCursor& next);
