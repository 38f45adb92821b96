// 今日缺席 with large lists: spelling names in pinyin (the first spelling
// loads ICU's transliteration), the first Latin keystroke in the dialog's
// search (every name spelt), and carrying the day's marks through an edit
// of the list (the diff of the two lists).
#include "core/pinyin.h"
#include "dialogs/absence_dialog.h"
#include "rollcall/list_entries.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QStringList madeUpNames(int count)
{
    const QStringList family{"王", "李", "张", "刘", "陈", "杨", "欧阳", "曾"};
    const QStringList given{"小明", "晓红", "伟", "静", "洋", "磊", "悦", "婷", "昊", "佳怡", "子涵", "浩然"};
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(family[i % family.size()] + given[(i / 8) % given.size()] + QString::number(i / 96));
    return names;
}

// Runs first: the transliteration loads at the first spelling of a run.
void BM_FirstSpelling(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pinyin::syllables(u"张三"));
}

void BM_SpellNames(benchmark::State &state)
{
    const QStringList names = madeUpNames(int(state.range(0)));
    for (auto _ : state) {
        for (const QString &name : names)
            benchmark::DoNotOptimize(pinyin::syllables(name));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The dialog over the list, and the first Latin letter typed: each name is
// spelt, then the list filtered.
void BM_FirstLatinKeystroke(benchmark::State &state)
{
    const QStringList names = madeUpNames(int(state.range(0)));
    const std::vector<bool> absent(std::size_t(names.size()));
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<AbsenceDialog>(names, absent, nullptr);
        auto *search = dialog->findChild<QLineEdit *>(QStringLiteral("search"));
        state.ResumeTiming();
        search->insert(QStringLiteral("z"));
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

// Saving an edited list: one line added in the middle, or every line
// reordered (past the diff's bound: paired by text).
void BM_MatchEntries(benchmark::State &state)
{
    const QStringList before = madeUpNames(int(state.range(0)));
    QStringList after = before;
    if (state.range(1) == 0) {
        after.insert(after.size() / 2, QStringLiteral("新同学"));
    } else {
        for (qsizetype i = 0; i + 1 < after.size(); i += 2)
            after.swapItemsAt(i, i + 1);
    }
    const rollcall::NameList from(before);
    const rollcall::NameList to(after);
    for (auto _ : state)
        benchmark::DoNotOptimize(rollcall::matchEntries(from, to));
}

} // namespace

BENCHMARK(BM_FirstSpelling)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpellNames)->Arg(60)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLatinKeystroke)->Arg(60)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchEntries)
    ->Args({60, 0})
    ->Args({1000000, 0})
    ->Args({3000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);
