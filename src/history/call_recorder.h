#pragma once

#include "history/call_history.h"

namespace history {

// Appends each called name to a call history. A refused write is reported
// once: later ones stay silent until a write succeeds again, so that a full
// disk does not interrupt every call of a lesson.
class CallRecorder
{
public:
    explicit CallRecorder(QString path);

    // Records a name that names somebody; true when its line was written.
    // Throws AppError, saying that the calls go on unrecorded, at the first
    // refusal.
    bool record(const QDateTime &when, const QString &name);

private:
    CallHistory m_history;
    bool m_refusalTold = false;
};

} // namespace history
