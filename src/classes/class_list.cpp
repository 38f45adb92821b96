#include "classes/class_list.h"

#include "classes/class_file_name.h"
#include "core/app_error.h"
#include "core/atomic_write.h"
#include "core/profile_text.h"
#include "core/settings_file.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace classes {

namespace {

// Linux takes 255 bytes for a file name; this leaves room for the longest
// suffix of a class's files.
constexpr qsizetype kMaxFileNameBytes = 200;

const QString kListSuffix = QStringLiteral(".txt");

void removeFile(const QString &path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw AppError(
            QCoreApplication::translate("FileErrors", "Unable to remove %1").arg(QDir::toNativeSeparators(path)));
}

// Moves a file that may be missing; what stood at `to` goes, unless it is
// the same file in another case (a case-insensitive file system).
void moveFile(const QString &from, const QString &to)
{
    if (!QFileInfo::exists(from))
        return;
    if (from.compare(to, Qt::CaseInsensitive) != 0)
        removeFile(to);
    if (!QFile::rename(from, to))
        throw AppError(QCoreApplication::translate("FileErrors", "Unable to rename %1 to %2")
                           .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)));
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A class's name is kept in set.ini (the first class's, the current one's)
// and as a file name (the others'): it must come back from both as it was.
// Half of a surrogate pair, for one, is no character and would come back as
// "?".
bool storable(const QString &name)
{
    if (!name.isValidUtf16() || classNameOf(fileBaseName(name)) != name)
        return false;
    ProfileText stored;
    stored.set(key::kSection, key::firstclass.name, name);
    return ProfileText(stored.bytes()).read(key::kSection, key::firstclass.name) == name;
}

} // namespace

QStringList sortedClassNames(QStringList names)
{
    // A lone name needs no collator, nor the collation data it loads.
    if (names.size() < 2)
        return names;
    const QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    std::sort(names.begin(), names.end(), collator);
    return names;
}

ClassList::ClassList(QString directory)
    : m_directory(std::move(directory))
    , m_names{QString::fromUtf8(key::firstclass.defaultValue)}
    , m_current(m_names.first())
{
}

const QStringList &ClassList::names() const
{
    if (!m_othersSorted) {
        m_names = QStringList{m_names.first()} + sortedClassNames(m_names.mid(1));
        m_othersSorted = true;
    }
    return m_names;
}

QString ClassList::directoryFile(const char *name) const
{
    return QDir(m_directory).filePath(QString::fromLatin1(name));
}

QString ClassList::classesFolder() const
{
    return QDir(m_directory).filePath(QStringLiteral("classes"));
}

void ClassList::read()
{
    const SettingsFile settings = openSettings(m_directory);
    QString first = settings.readText(key::firstclass).trimmed();
    if (first.isEmpty())
        first = QString::fromUtf8(key::firstclass.defaultValue);

    QStringList others;
    const QDir folder(classesFolder());
    // A folder where a list should be is a class whose list cannot be read,
    // told as an unreadable data.bak is, not a class that is missing.
    for (const QString &fileName : folder.entryList({QLatin1String("*") + kListSuffix}, QDir::Files | QDir::Dirs)) {
        const QString base = fileName.chopped(kListSuffix.size());
        const QString name = classNameOf(base);
        // Only files this program names are classes: another spelling of a
        // name would lead to files the program never reads.
        if (isSideFileBase(base) || name.isEmpty() || fileBaseName(name) != base || sameName(name, first) ||
            std::any_of(others.cbegin(), others.cend(), [&](const QString &other) { return sameName(name, other); }))
            continue;
        others.append(name);
    }
    m_names = QStringList{first} + others;
    m_othersSorted = false;

    const QString stored = settings.readText(key::currentclass);
    m_current = m_names.contains(stored) ? stored : first;
}

ClassFiles ClassList::files(const QString &name) const
{
    if (isFirst(name)) {
        return {directoryFile("data.bak"), directoryFile("round.txt"), directoryFile("round-position.txt"),
                directoryFile("history.txt")};
    }
    const QString base = QDir(classesFolder()).filePath(fileBaseName(name));
    return {base + kListSuffix, base + QStringLiteral(".round.txt"), base + QStringLiteral(".round-position.txt"),
            base + QStringLiteral(".history.txt")};
}

QString ClassList::refusal(const QString &typed, const QString &renamed) const
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return QCoreApplication::translate("ClassNames", "班级名称不能为空。");
    for (const QString &existing : m_names) {
        if (existing != renamed && sameName(existing, name))
            return QCoreApplication::translate("ClassNames", "已经有名为“%1”的班级，请换一个名称。").arg(existing);
    }
    // set.ini keeps the name on one line.
    if (name.contains(u'\n') || name.contains(u'\r'))
        return QCoreApplication::translate("ClassNames", "班级名称里不能有换行。");
    if ((fileBaseName(name) + kListSuffix).toUtf8().size() > kMaxFileNameBytes)
        return QCoreApplication::translate("ClassNames", "班级名称太长，请缩短后再试。");
    if (!storable(name))
        return QCoreApplication::translate("ClassNames", "班级名称里有无法保存的字符，请换一个名称。");
    return {};
}

void ClassList::setCurrent(const QString &name)
{
    storeCurrent(name);
    m_current = name;
}

// Written once a class other than the first is current, and kept true from
// then on.
void ClassList::storeCurrent(const QString &name)
{
    SettingsFile settings = openSettings(m_directory);
    if (!isFirst(name) || settings.holds(key::currentclass))
        settings.writeText(key::currentclass.name, name);
}

void ClassList::add(const QString &typed)
{
    const QString name = typed.trimmed();
    if (!QDir().mkpath(classesFolder()))
        throw AppError(QCoreApplication::translate("FileErrors", "Unable to write to %1")
                           .arg(QDir::toNativeSeparators(classesFolder())));
    writeFileAtomically(ClassList::files(name).list, QByteArray());
    m_names.append(name);
    m_othersSorted = false;
}

void ClassList::rename(const QString &name, const QString &typed)
{
    const QString newName = typed.trimmed();
    if (newName == name)
        return;
    if (isFirst(name)) {
        openSettings(m_directory).writeText(key::firstclass.name, newName);
        m_names.first() = newName;
    } else {
        const ClassFiles from = files(name);
        const ClassFiles to = files(newName);
        moveFile(from.list, to.list);
        moveFile(from.round, to.round);
        moveFile(from.roundPosition, to.roundPosition);
        moveFile(from.history, to.history);
        m_names.removeOne(name);
        m_names.append(newName);
        m_othersSorted = false;
    }
    if (m_current == name)
        setCurrent(newName);
}

void ClassList::remove(const QString &name)
{
    if (m_names.size() < 2 || !m_names.contains(name))
        return;
    const ClassFiles gone = files(name);
    if (isFirst(name)) {
        // data.bak always holds the first class: the next one moves in.
        const QString next = names()[1];
        const ClassFiles moving = files(next);
        QByteArray bytes;
        {
            // Closed before its file is removed below: Windows removes no open file.
            QFile list(moving.list);
            if (!list.open(QIODevice::ReadOnly))
                throw AppError(QCoreApplication::translate("FileErrors", "Cannot open file \"%1\". %2")
                                   .arg(QDir::toNativeSeparators(moving.list), list.errorString()));
            bytes = list.readAll();
        }
        writeFileAtomically(gone.list, bytes);
        openSettings(m_directory).writeText(key::firstclass.name, next);
        removeFile(gone.round);
        removeFile(gone.roundPosition);
        removeFile(gone.history);
        moveFile(moving.round, gone.round);
        moveFile(moving.roundPosition, gone.roundPosition);
        moveFile(moving.history, gone.history);
        removeFile(moving.list);
    } else {
        removeFile(gone.list);
        removeFile(gone.round);
        removeFile(gone.roundPosition);
        removeFile(gone.history);
    }
    m_names.removeOne(name);
    setCurrent(m_current == name ? m_names.first() : m_current);
}

} // namespace classes
