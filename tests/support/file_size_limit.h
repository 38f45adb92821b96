#pragma once

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

// Limits the size of files this process may write while it exists, so that
// a write is refused for real even when the tests run as root (which ignores
// permission bits). The system's signal for an oversized write is ignored.
// Windows has no such limit: there active() is false and the test that
// needs it skips.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const;

private:
#ifndef Q_OS_WIN
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
#endif
};
