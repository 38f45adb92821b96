#pragma once

#include "dialogs/roster_import_dialog.h"

#include <QProgressBar>
#include <QTest>

// Waits (briefly, as the teacher does) until the import dialog has read its
// file: true once it offers the file's sheets, false when it closed itself
// over a refusal.
inline bool waitUntilRead(const RosterImportDialog &dialog)
{
    const auto &reading = *dialog.findChild<QProgressBar *>(QStringLiteral("reading"));
    return QTest::qWaitFor([&] { return reading.isHidden(); }, 20000) && dialog.refusal().isEmpty();
}
