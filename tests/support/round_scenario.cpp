#include "support/round_scenario.h"

#include "classes/class_session.h"
#include "core/app_error.h"
#include "core/atomic_write.h"
#include "core/options.h"
#include "rollcall/roll_call.h"
#include "support/manual_clock.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Few texts, so that lists often hold a name twice; an empty line is an
// entry too.
const QStringList kTexts{QStringLiteral("甲"),
                         QStringLiteral("乙"),
                         QStringLiteral("丙"),
                         QStringLiteral("丁"),
                         QStringLiteral("王伟"),
                         QStringLiteral("A"),
                         QString()};
// The first class is data.bak; the others are files in the classes folder.
const QStringList kClassNames{QStringLiteral("默认班级"), QStringLiteral("二班"), QStringLiteral("a/b")};
constexpr int kLongestList = 8;

// The input read as small numbers; 0 once it is used up.
class Choices
{
public:
    explicit Choices(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    bool done() const { return m_next >= m_bytes.size(); }
    // A number from 0 to n - 1.
    int below(qsizetype n)
    {
        if (n <= 1 || done())
            return 0;
        return static_cast<std::uint8_t>(m_bytes[m_next++]) % static_cast<int>(n);
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_next = 0;
};

using Counts = std::map<QString, int>;

// The rule for one class, kept plainly: its list as its file holds it, and
// how many entries of each text have been called in its round. A text's
// called entries are its first ones in list order.
struct ClassModel
{
    QStringList list;
    bool broken = false; // the file is a folder: the list does not read
    Counts called;
    bool entered = false; // since the last start: its round is in memory
};

// A call or pick the roll call can take back: the current class's round as
// it stood before it, and whether it ended its round.
struct UndoRecord
{
    Counts called;
    bool endedRound = false;
};

struct Model
{
    std::vector<ClassModel> classes;
    // The calls of the current class that can be taken back, back to the
    // start of its round, the last at the back; none once the order changed
    // other than by a call.
    std::vector<UndoRecord> undo;
    int current = 0;
    bool unread = false; // the current class's list did not read when last read
    bool listOrder = false;
    bool keepRound = false;

    ClassModel &now() { return classes[std::size_t(current)]; }
    const ClassModel &now() const { return classes[std::size_t(current)]; }
};

int countOf(const Counts &counts, const QString &text)
{
    const auto it = counts.find(text);
    return it == counts.end() ? 0 : it->second;
}

bool isCalled(const ClassModel &c, qsizetype entry)
{
    return c.list.mid(0, entry).count(c.list[entry]) < countOf(c.called, c.list[entry]);
}

// The entries not yet called, in list order, leaving out `left`.
QList<qsizetype> uncalledEntries(const ClassModel &c, const QList<qsizetype> &left = {})
{
    QList<qsizetype> entries;
    for (qsizetype i = 0; i < c.list.size(); ++i)
        if (!isCalled(c, i) && !left.contains(i))
            entries.append(i);
    return entries;
}

// A round with nothing left to call ends; the next begins.
void endRoundIfOver(ClassModel &c)
{
    if (uncalledEntries(c).isEmpty())
        c.called.clear();
}

// The program reads the list: entries no longer on it leave the round, the
// called ones staying called as long as their text has entries.
void readList(ClassModel &c)
{
    for (auto it = c.called.begin(); it != c.called.end();) {
        it->second = std::min(it->second, static_cast<int>(c.list.count(it->first)));
        it = it->second == 0 ? c.called.erase(it) : std::next(it);
    }
    endRoundIfOver(c);
}

// The current class is entered: its round goes on in its list as it reads.
void enterClass(Model &m)
{
    m.undo.clear();
    ClassModel &c = m.now();
    c.entered = true;
    m.unread = c.broken;
    if (!c.broken)
        readList(c);
}

// The list saved in 名单设置 (or read again): with the round kept it goes
// on in the list, otherwise a new round begins; a list that does not read
// leaves the round waiting.
void reloadList(Model &m)
{
    m.undo.clear();
    ClassModel &c = m.now();
    m.unread = c.broken;
    if (c.broken)
        return;
    if (!m.keepRound)
        c.called.clear();
    readList(c);
}

// A start: the rounds in memory are gone; with the round kept each class's
// round comes back from its files.
void restartModel(Model &m)
{
    for (ClassModel &c : m.classes) {
        if (!m.keepRound)
            c.called.clear();
        c.entered = false;
    }
    enterClass(m);
}

// The names of one call or pick, against the rule; the model takes them.
// endedRound tells whether the call ended its round.
QString takeNames(ClassModel &c, bool listOrder, const QStringList &shown, qsizetype expected, bool &endedRound)
{
    if (shown.size() != expected)
        return QStringLiteral("%1 names shown, %2 asked for").arg(shown.size()).arg(expected);
    QList<qsizetype> pickedBefore; // entries of the round that ended during the pick
    bool newRound = false;
    for (const QString &name : shown) {
        if (uncalledEntries(c).isEmpty()) {
            c.called.clear();
            newRound = true;
        }
        const QList<qsizetype> free = uncalledEntries(c, newRound ? pickedBefore : QList<qsizetype>{});
        const auto entry = listOrder
                               ? (free.isEmpty() ? free.end() : free.begin())
                               : std::find_if(free.begin(), free.end(), [&](qsizetype i) { return c.list[i] == name; });
        if (entry == free.end() || c.list[*entry] != name) {
            return QStringLiteral("called “%1”; the rule says %2")
                .arg(name, listOrder && !free.isEmpty() ? QStringLiteral("“%1”").arg(c.list[free.first()])
                                                        : QStringLiteral("none of this text"));
        }
        if (!newRound)
            pickedBefore.append(*entry);
        ++c.called[name];
    }
    endedRound = newRound || uncalledEntries(c).isEmpty();
    endRoundIfOver(c);
    return {};
}

QString describe(const Counts &counts)
{
    QStringList parts;
    for (const auto &[text, count] : counts)
        parts.append(QStringLiteral("“%1”×%2").arg(text).arg(count));
    return parts.join(u' ');
}

QString quoted(const QStringList &names)
{
    QStringList parts;
    for (const QString &name : names)
        parts.append(QStringLiteral("“%1”").arg(name));
    return parts.join(u' ');
}

void writeList(const QString &path, const QStringList &list)
{
    QByteArray bytes;
    for (const QString &name : list)
        bytes += name.toUtf8() + '\n';
    writeFileAtomically(path, bytes);
}

std::optional<QByteArray> readIfThere(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(file.readAll()) : std::nullopt;
}

void putBack(const QString &path, const std::optional<QByteArray> &bytes)
{
    QFile::remove(path);
    QFile file(path);
    if (bytes && (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()))
        throw AppError(QStringLiteral("Unable to write to %1").arg(path));
}

// The parts of the running program that hold the rounds, made and started
// as the main window makes and starts them. A list that does not read is
// told by the window; calling goes on.
class Program
{
public:
    Program(const QString &directory, const Options &options)
        : m_rollCall({
              .options = options,
              .clock = m_clock,
              .callStarting = [] {},
              .flashShown = [](const QString &) {},
              .nameShown = [this](const QString &names) { m_shown = names.split(u'\n'); },
              .reportEmptyList = [] {},
              .reportAllAbsent = [] {},
              .roundChanged = [this] { m_session.saveRound(); },
              .callTakenBack = nullptr,
              .flashCancelled = nullptr,
          })
        , m_session(directory, m_rollCall, options, m_clock,
                    {
                        .classChanged = [] {},
                        .listUnread = [](const QString &) {},
                        .roundSaveRefused = [](const QString &) {},
                    })
    {
        m_session.readClasses();
        m_session.enterCurrentClass();
    }

    classes::ClassSession &session() { return m_session; }
    rollcall::RollCall &rollCall() { return m_rollCall; }
    // What the next call or pick shows; nothing when it shows no name.
    std::optional<QStringList> callOrPick(int count)
    {
        m_shown.reset();
        count == 1 ? m_rollCall.call() : m_rollCall.pick(count);
        return std::exchange(m_shown, std::nullopt);
    }

private:
    ManualClock m_clock; // no flash: the options ask for none
    rollcall::RollCall m_rollCall;
    classes::ClassSession m_session;
    std::optional<QStringList> m_shown;
};

class Scenario
{
public:
    Scenario(QByteArrayView choices, const QString &directory)
        : m_choices(choices)
        , m_directory(directory)
        , m_files(directory)
    {
    }

    QString play()
    {
        QString failure = start();
        while (failure.isEmpty() && !m_choices.done())
            failure = step();
        if (failure.isEmpty())
            return {};
        const QStringList lastSteps = m_trace.mid(std::max<qsizetype>(0, m_trace.size() - 60));
        return QStringLiteral("after %1 steps, the last of them:\n%2\n%3\n%4")
            .arg(m_trace.size())
            .arg(lastSteps.join(u'\n'), failure, state());
    }

private:
    QString start()
    {
        m_options.listOrder = m_model.listOrder = m_choices.below(2) == 1;
        m_options.keepRound = m_model.keepRound = m_choices.below(2) == 1;
        writeFileAtomically(QDir(m_directory).filePath(QStringLiteral("set.ini")), "[set]\r\n");
        QDir(m_directory).mkpath(QStringLiteral("classes"));
        m_model.classes.resize(std::size_t(kClassNames.size()));
        for (qsizetype i = 0; i < kClassNames.size(); ++i) {
            ClassModel &c = m_model.classes[std::size_t(i)];
            for (int n = m_choices.below(kLongestList + 1); n > 0; --n)
                c.list.append(kTexts[m_choices.below(kTexts.size())]);
            writeList(listPath(int(i)), c.list);
        }
        m_trace.append(QStringLiteral("start: %1, %2; lists %3 | %4 | %5")
                           .arg(m_options.listOrder ? "list order" : "shuffled",
                                m_options.keepRound ? "round kept" : "round not kept", quoted(m_model.classes[0].list),
                                quoted(m_model.classes[1].list), quoted(m_model.classes[2].list)));
        m_program = std::make_unique<Program>(m_directory, m_options);
        enterClass(m_model);
        return check(m_model);
    }

    QString step()
    {
        switch (m_choices.below(26)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            return callOrPick(1);
        case 7:
        case 8:
            return callOrPick(2 + m_choices.below(kLongestList));
        case 9:
        case 10:
        case 11:
        case 12:
            return editList(m_choices.below(kClassNames.size()));
        case 13:
            return breakList(m_choices.below(kClassNames.size()));
        case 14:
        case 15:
            return mendList(m_choices.below(kClassNames.size()));
        case 16:
        case 17:
            return switchClass(m_choices.below(kClassNames.size()));
        case 18:
            return switchOrder();
        case 19:
            return switchKeepRound();
        case 20:
            return restart();
        case 21:
        case 22:
            return killDuringAStep();
        case 23:
            return readAgain();
        default:
            return takeBack();
        }
    }

    QString listPath(int index) const { return m_files.files(kClassNames[index]).list; }

    QString callOrPick(int count)
    {
        const std::optional<QStringList> shown = m_program->callOrPick(count);
        m_trace.append(
            QStringLiteral("%1 → %2").arg(count == 1 ? QStringLiteral("call") : QStringLiteral("pick %1").arg(count),
                                          shown ? quoted(*shown) : QStringLiteral("nothing")));
        const qsizetype listSize = m_model.unread ? 0 : m_model.now().list.size();
        if (listSize == 0)
            return shown ? QStringLiteral("a name shown from an empty or unread list") : check(m_model);
        if (!shown)
            return QStringLiteral("no name shown");
        // A call in a new round: the calls of the round before stay called.
        if (!m_model.undo.empty() && m_model.undo.back().endedRound)
            m_model.undo.clear();
        UndoRecord record{.called = m_model.now().called, .endedRound = false};
        const QString failure = takeNames(m_model.now(), m_model.listOrder, *shown,
                                          std::min<qsizetype>(count, listSize), record.endedRound);
        m_model.undo.push_back(std::move(record));
        return failure.isEmpty() ? check(m_model) : failure;
    }

    // The list changed as 名单设置 saves it: a line added, removed, moved or
    // duplicated; a list that did not read is whole again. The current
    // class's list is read again at once.
    QString editList(int index)
    {
        QStringList &list = m_model.classes[std::size_t(index)].list;
        QString what;
        switch (m_choices.below(4)) {
        case 0:
            if (list.size() < kLongestList) {
                const QString text = kTexts[m_choices.below(kTexts.size())];
                const int at = m_choices.below(list.size() + 1);
                list.insert(at, text);
                what = QStringLiteral("“%1” added at %2").arg(text).arg(at);
            }
            break;
        case 1:
            if (!list.isEmpty()) {
                const int at = m_choices.below(list.size());
                what = QStringLiteral("“%1” removed at %2").arg(list.takeAt(at)).arg(at);
            }
            break;
        case 2:
            if (!list.isEmpty()) {
                const int from = m_choices.below(list.size());
                const int to = m_choices.below(list.size());
                list.move(from, to);
                what = QStringLiteral("“%1” moved from %2 to %3").arg(list[to]).arg(from).arg(to);
            }
            break;
        default:
            if (!list.isEmpty() && list.size() < kLongestList) {
                const QString text = list[m_choices.below(list.size())];
                const int at = m_choices.below(list.size() + 1);
                list.insert(at, text);
                what = QStringLiteral("“%1” duplicated at %2").arg(text).arg(at);
            }
            break;
        }
        m_trace.append(QStringLiteral("list of %1 saved: %2 → %3")
                           .arg(kClassNames[index], what.isEmpty() ? QStringLiteral("unchanged") : what, quoted(list)));
        const QString path = listPath(index);
        QDir(path).removeRecursively();
        m_model.classes[std::size_t(index)].broken = false;
        writeList(path, list);
        if (index == m_model.current) {
            m_program->rollCall().reload(path);
            reloadList(m_model);
        }
        return check(m_model);
    }

    // 撤销点名: the last call or pick goes back into the round as not yet
    // called, when there is one to take back.
    QString takeBack()
    {
        m_trace.append(QStringLiteral("call taken back"));
        m_program->rollCall().undo();
        if (!m_model.undo.empty()) {
            m_model.now().called = m_model.undo.back().called;
            m_model.undo.pop_back();
        }
        return check(m_model);
    }

    // The list cannot be read for a while: a folder in its place.
    QString breakList(int index)
    {
        m_trace.append(QStringLiteral("list of %1 unreadable").arg(kClassNames[index]));
        const QString path = listPath(index);
        QFile::remove(path);
        QDir().mkpath(path);
        m_model.classes[std::size_t(index)].broken = true;
        return check(m_model);
    }

    QString mendList(int index)
    {
        ClassModel &c = m_model.classes[std::size_t(index)];
        if (!c.broken)
            return callOrPick(1);
        m_trace.append(QStringLiteral("list of %1 readable again").arg(kClassNames[index]));
        QDir(listPath(index)).removeRecursively();
        writeList(listPath(index), c.list);
        c.broken = false;
        return check(m_model);
    }

    // The editor's 保存 with the list as it is: read again (or not, while it
    // cannot be read).
    QString readAgain()
    {
        m_trace.append(QStringLiteral("list of %1 read again").arg(kClassNames[m_model.current]));
        try {
            m_program->rollCall().reload(listPath(m_model.current));
        } catch (const AppError &) {
        }
        reloadList(m_model);
        return check(m_model);
    }

    QString switchClass(int index)
    {
        m_trace.append(QStringLiteral("class %1 chosen").arg(kClassNames[index]));
        m_program->session().switchTo(kClassNames[index]);
        if (index != m_model.current) {
            m_model.current = index;
            enterClass(m_model);
        }
        return check(m_model);
    }

    // As 其它设置's 确定 applies a new 顺序点名.
    QString switchOrder()
    {
        m_options.listOrder = m_model.listOrder = !m_options.listOrder;
        m_trace.append(m_options.listOrder ? QStringLiteral("list order ticked")
                                           : QStringLiteral("list order unticked"));
        m_program->session().beginNewRounds();
        m_model.undo.clear();
        for (ClassModel &c : m_model.classes)
            c.called.clear();
        return check(m_model);
    }

    // As 其它设置's 确定 applies a new 下次打开时接着本轮点名.
    QString switchKeepRound()
    {
        m_options.keepRound = m_model.keepRound = !m_options.keepRound;
        m_trace.append(m_options.keepRound ? QStringLiteral("round kept") : QStringLiteral("round not kept"));
        if (m_options.keepRound) {
            m_program->session().keepRounds();
        } else {
            m_program->session().forgetRounds();
            for (ClassModel &c : m_model.classes)
                if (!c.entered)
                    c.called.clear();
        }
        return check(m_model);
    }

    QString restart()
    {
        m_trace.append(QStringLiteral("restarted"));
        m_program.reset();
        m_program = std::make_unique<Program>(m_directory, m_options);
        restartModel(m_model);
        return check(m_model);
    }

    // The program is killed in a step that writes the round: after it has
    // written none, one or both of the round files (the round first, then
    // its position, each replaced whole), and before it shows a name. It is
    // modelled by putting the files back as they were before the step, then
    // starting again from them. The model has the step either done (its
    // names called but not shown) or not done at all.
    QString killDuringAStep()
    {
        const classes::ClassFiles files = m_files.files(kClassNames[m_model.current]);
        const std::optional<QByteArray> round = readIfThere(files.round);
        const std::optional<QByteArray> position = readIfThere(files.roundPosition);
        Model notDone = m_model;
        QString failure;
        switch (m_choices.below(3)) {
        case 0:
            failure = callOrPick(1);
            break;
        case 1:
            failure = callOrPick(2 + m_choices.below(kLongestList));
            break;
        default:
            failure = editList(m_model.current);
            break;
        }
        if (!failure.isEmpty())
            return failure;
        const int written = m_choices.below(3);
        if (written < 2)
            putBack(files.roundPosition, position);
        if (written < 1)
            putBack(files.round, round);
        m_trace.append(QStringLiteral("killed in that step after %1 of the round's writes").arg(written));
        m_program.reset();
        m_program = std::make_unique<Program>(m_directory, m_options);

        // The list file was written before the kill, whatever came after.
        for (std::size_t i = 0; i < notDone.classes.size(); ++i) {
            notDone.classes[i].list = m_model.classes[i].list;
            notDone.classes[i].broken = m_model.classes[i].broken;
        }
        restartModel(m_model);
        restartModel(notDone);
        failure = check(m_model);
        if (!failure.isEmpty() && check(notDone).isEmpty()) {
            m_model = notDone;
            return {};
        }
        return failure;
    }

    QString check(const Model &m)
    {
        const ClassModel &c = m.now();
        if (m_program->session().current() != kClassNames[m.current])
            return QStringLiteral("calling from %1, not %2")
                .arg(m_program->session().current(), kClassNames[m.current]);
        const rollcall::RollCall &rollCall = m_program->rollCall();
        if (rollCall.hasList() == m.unread)
            return m.unread ? QStringLiteral("a list that cannot be read was read")
                            : QStringLiteral("the list did not read");
        const rollcall::SavedRound round = rollCall.round();
        Counts called;
        for (qsizetype i = 0; i < round.called; ++i)
            ++called[round.names[i]];
        // A round waiting for its list: the names it has called.
        if (m.unread) {
            return called == c.called ? QString()
                                      : QStringLiteral("the waiting round has called %1; the rule says %2")
                                            .arg(describe(called), describe(c.called));
        }
        if (rollCall.names().toStringList() != c.list)
            return QStringLiteral("the list held is %1, its file %2")
                .arg(quoted(rollCall.names().toStringList()), quoted(c.list));
        QStringList toCome = round.names.toStringList().mid(round.called);
        QStringList expected;
        for (const qsizetype entry : uncalledEntries(c))
            expected.append(c.list[entry]);
        if (!m.listOrder) {
            toCome.sort();
            expected.sort();
        }
        if (called == c.called && toCome == expected)
            return {};
        return QStringLiteral("the round has called %1, to come %2; the rule says called %3, to come %4")
            .arg(describe(called), quoted(toCome), describe(c.called), quoted(expected));
    }

    QString state() const
    {
        QStringList lines;
        for (qsizetype i = 0; i < kClassNames.size(); ++i) {
            const ClassModel &c = m_model.classes[std::size_t(i)];
            lines.append(QStringLiteral("%1%2: %3%4, called %5")
                             .arg(i == m_model.current ? "*" : "", kClassNames[i], quoted(c.list),
                                  c.broken ? " (unreadable)" : "", describe(c.called)));
        }
        return lines.join(u'\n');
    }

    Choices m_choices;
    QString m_directory;
    classes::ClassList m_files; // where each class's files are
    Options m_options;
    Model m_model;
    std::unique_ptr<Program> m_program;
    QStringList m_trace;
};

} // namespace

QString playRoundScenario(QByteArrayView choices, const QString &directory)
{
    try {
        return Scenario(choices, directory).play();
    } catch (const AppError &error) {
        return QStringLiteral("a file was refused: %1").arg(error.text());
    }
}
