// The name-list editor with 10,000 names: opening it (reading the file,
// filling the box, laying every line out for the count, showing it), and
// one keystroke with its count update, against the same keystroke in a
// plain box that counts nothing.
#include "app/main_window.h"
#include "dialogs/line_counting_edit.h"
#include "dialogs/name_list_editor.h"
#include "quiet_services.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kNames = 10000;

// A program directory with a list of kNames names and a main window on it.
struct Program
{
    Program()
    {
        QByteArray list;
        for (int i = 0; i < kNames; ++i)
            list += QStringLiteral("学生%1 Student\r\n").arg(i).toUtf8();
        QFile file(dir.filePath(QStringLiteral("data.bak")));
        if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size())
            throw std::runtime_error("cannot write data.bak");
        file.close();
        window = std::make_unique<MainWindow>(services, dir.path());
    }

    QTemporaryDir dir;
    platform::Services services = quietServices();
    std::unique_ptr<MainWindow> window;
};

void BM_OpenEditor(benchmark::State &state)
{
    Program program;
    for (auto _ : state) {
        NameListEditor editor(program.window->nameListEditorContext());
        editor.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(editor.findChild<QLabel *>(QStringLiteral("count"))->text());
    }
}

// One keystroke in the middle of the list and one Backspace, each with the
// change handling of the box it is typed into.
template <typename Box>
void typeAndErase(benchmark::State &state, Box &box, const QString &key)
{
    QTextCursor cursor(box.document()->findBlockByNumber(kNames / 2));
    for (auto _ : state) {
        cursor.insertText(key);
        cursor.deletePreviousChar();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_KeystrokeWithCount(benchmark::State &state, const QString &key)
{
    Program program;
    NameListEditor editor(program.window->nameListEditorContext());
    editor.show();
    typeAndErase(state, *editor.findChild<LineCountingEdit *>(QStringLiteral("list")), key);
}

void BM_KeystrokeWithoutCount(benchmark::State &state, const QString &key)
{
    Program program;
    NameListEditor editor(program.window->nameListEditorContext());
    editor.show();
    const auto *list = editor.findChild<LineCountingEdit *>(QStringLiteral("list"));
    QPlainTextEdit plain;
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plain.resize(list->size());
    plain.show();
    plain.setPlainText(list->toPlainText());
    typeAndErase(state, plain, key);
}

} // namespace

BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeystrokeWithCount, letter, QStringLiteral("x"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeystrokeWithoutCount, letter, QStringLiteral("x"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeystrokeWithCount, enter, QStringLiteral("\n"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeystrokeWithoutCount, enter, QStringLiteral("\n"))->Unit(benchmark::kMicrosecond);
