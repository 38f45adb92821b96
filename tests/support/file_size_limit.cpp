/*
 * Lowers the process's file size limit in the constructor and puts the saved limit and signal
 * handler back in the destructor; on Windows it does nothing.
 */
#include "support/file_size_limit.h"

#ifdef Q_OS_WIN

FileSizeLimit::FileSizeLimit(qint64) {}
FileSizeLimit::~FileSizeLimit() = default;
bool FileSizeLimit::active() const
{
    return false;
}

#else

#include <csignal>

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    // The signal's default action ends the process; ignored, it lets the write fail with an error
    // instead.
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_saved);
    rlimit limited = m_saved;
    // Only the soft limit changes: a lowered hard limit could not be raised again without
    // privileges.
    limited.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_savedHandler);
}

bool FileSizeLimit::active() const
{
    return true;
}

#endif
