// Built only by the test UpwardIncludeFailsTheBuild: the roll call, one
// layer below the dialogs, must not find their headers.
#include "dialogs/options_dialog.h"
