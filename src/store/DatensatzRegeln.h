// The dataset rules of the regatta tables: which posts and deletes mark the regatta modified,
// and the events of the classes, header and sailors tables.
#pragma once

namespace tmk {

// True while the post of Segler saves an existing record rather than a new one.
extern bool SeglerEditPost;

// Binds the events to the data module's tables (once, when the module is made).
void DatensatzRegelnBinden();

} // namespace tmk
