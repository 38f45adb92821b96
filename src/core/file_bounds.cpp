/*
 * Checks a file's size from its metadata, without opening it, and words the message for one that
 * is too large.
 */
#include "core/file_bounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace bounds {

namespace {

QString megabytes(qint64 bytes)
{
    // Whole megabytes, as the bounds are; a fraction only below ten.
    return QString::number(double(bytes) / double(kMiB), 'f', bytes < 10 * kMiB && bytes % kMiB != 0 ? 1 : 0);
}

} // namespace

std::optional<qint64> sizeAbove(const QString &path, qint64 maxBytes)
{
    const QFileInfo file(path);
    // A file of exactly maxBytes passes, and a folder at the path counts as no file.
    if (!file.isFile() || file.size() <= maxBytes)
        return std::nullopt;
    return file.size();
}

QString tooLargeText(const QString &what, const QString &path, qint64 size, qint64 maxBytes)
{
    // One arg() call fills all three places at once, so a "%2" inside the path stays as it is.
    return what + u'\n' +
           QCoreApplication::translate("FileBounds", "%1 (%2 MB，Rolvex 写的这种文件最多 %3 MB)")
               .arg(QDir::toNativeSeparators(path), megabytes(size), megabytes(maxBytes));
}

} // namespace bounds
