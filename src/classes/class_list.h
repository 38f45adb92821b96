#pragma once

#include <QString>
#include <QStringList>

namespace classes {

// Where one class keeps its list, its round (with the round kept across
// restarts) and its history.
struct ClassFiles
{
    QString list;
    QString round;
    QString roundPosition;
    QString history;
};

// Names in the order the class menu shows them: as Chinese sorts (by
// pinyin) where the system can collate, otherwise by their characters.
QStringList sortedClassNames(QStringList names);

// The classes of a program folder. The first class is data.bak with the
// round and history files beside it, as they were before there were
// classes; its name is "默认班级" until renamed (set.ini, firstclass). Each
// further class is classes/<fileBaseName>.txt beside data.bak, so that the
// folder alone says which classes exist. The class called from is set.ini's
// currentclass, stored only once a class other than the first is current,
// so that a set-up with one class keeps its set.ini as it was.
class ClassList
{
public:
    explicit ClassList(QString directory);

    // Reads the classes from set.ini and the classes folder. A current class
    // that is gone is the first class again.
    void read();

    // The first class, then the others sorted. Sorted when first asked for
    // after a change: collation loads the system's collation data, which
    // start-up does not need.
    const QStringList &names() const;
    // How many classes there are, without sorting them.
    qsizetype count() const { return m_names.size(); }
    const QString &current() const { return m_current; }
    bool isFirst(const QString &name) const { return name == m_names.first(); }
    ClassFiles files(const QString &name) const;

    // Why the typed text cannot name a new class, or rename the class
    // `renamed`: empty when it can. Names are trimmed; equal names in other
    // case are one name, as in Windows file names. Any other name, quotes
    // and characters of any script included, comes back from set.ini and
    // from its file name as it was; one with a line break or a character
    // that cannot be stored (half of a surrogate pair) could not, and is
    // refused.
    QString refusal(const QString &typed, const QString &renamed = {}) const;

    // Each of these throws AppError when a file or set.ini is refused; the
    // typed name must have passed refusal().
    void setCurrent(const QString &name);
    // A new class with an empty list; it does not become current.
    void add(const QString &typed);
    // Renames the class's files with it.
    void rename(const QString &name, const QString &typed);
    // Deletes a class that is not the only one, with its round and history.
    // The first class's place goes to the next class, whose list moves into
    // data.bak. The current class, when it is deleted, is the first again.
    void remove(const QString &name);

private:
    QString directoryFile(const char *name) const;
    QString classesFolder() const;
    void storeCurrent(const QString &name);

    QString m_directory;
    // The first class, then the others; names() sorts them when
    // m_othersSorted is false.
    mutable QStringList m_names;
    mutable bool m_othersSorted = true;
    QString m_current;
};

} // namespace classes
