#pragma once

#include <sys/resource.h>

// Limits the size of files this process may write while it exists, so that
// a write is refused for real even when the tests run as root (which ignores
// permission bits). The system's signal for an oversized write is ignored.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};
