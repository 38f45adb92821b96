#pragma once

#include <QString>

namespace dialogs {

// The name-list editor's tidy step before saving, on text with CR LF line
// ends: each ideographic space becomes two ASCII spaces, each tab one space,
// and each CR LF CR LF one CR LF. Each replacement is one left-to-right pass
// whose output is not searched again, so a run of empty lines is halved,
// not collapsed.
QString tidyNameList(QString text);

} // namespace dialogs
