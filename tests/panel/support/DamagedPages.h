#pragma once
// Damage that arises in a panel database while the panel runs, as a
// failing flash makes it: a page of a table written over. The panel's
// connections keep the file open; the damage meets them at their next use
// of the page.
#include <QString>

namespace DamagedPages {

// Which page of the table: the first (where every read and write of the
// table starts), the page of its newest rows (read after the older ones,
// where the next row goes), or the page of its oldest rows (read first,
// which no new row touches).
enum class Page { First, NewestRows, OldestRows };

// Writes over that page of `table` in the SQLite database `file`, after
// its write-ahead log (if any) was taken into it, and makes another
// connection's write so that the connections open on the file read its
// pages again rather than those they hold. False when the page could not
// be found or written (the table of the newest or oldest rows must take
// more than one page).
bool Damage(const QString& file, const QString& table, Page page);

} // namespace DamagedPages
