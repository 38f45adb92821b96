// Importing a class list of 100,000 rows (a student number and a name in
// each, under a header row): reading the .xlsx, .ods or CSV file into sheets
// and taking the column of names, as 导入… does before its dialog shows.
#include "roster/name_column.h"
#include "roster/roster_file.h"
#include "support/roster_files.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr int kRows = 100000;

QString name(int i)
{
    return QStringLiteral("学生%1").arg(i);
}

QByteArray xlsx()
{
    QByteArray rows = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>学号</t></is></c>)"
                      R"(<c r="B1" t="inlineStr"><is><t>姓名</t></is></c></row>)";
    QByteArray shared;
    for (int i = 0; i < kRows; ++i) {
        const QByteArray r = QByteArray::number(i + 2);
        rows += "<row r=\"" + r + "\"><c r=\"A" + r + "\"><v>" + QByteArray::number(i + 1) + "</v></c><c r=\"B" + r +
                "\" t=\"s\"><v>" + QByteArray::number(i) + "</v></c></row>";
        shared += "<si><t>" + name(i).toUtf8() + "</t></si>";
    }
    return xlsxWithSheet(rows, shared);
}

QByteArray ods()
{
    const auto cell = [](const QByteArray &text) {
        return "<table:table-cell office:value-type=\"string\"><text:p>" + text + "</text:p></table:table-cell>";
    };
    QByteArray rows = "<table:table-row>" + cell("学号") + cell("姓名") + "</table:table-row>";
    for (int i = 0; i < kRows; ++i)
        rows += "<table:table-row>" + cell(QByteArray::number(i + 1)) + cell(name(i).toUtf8()) + "</table:table-row>";
    return odsWithTables("<table:table table:name=\"一班\">" + rows + "</table:table>");
}

QByteArray csv()
{
    QByteArray text = "学号,姓名\r\n";
    for (int i = 0; i < kRows; ++i)
        text += QByteArray::number(i + 1) + ',' + name(i).toUtf8() + "\r\n";
    return text;
}

void import(benchmark::State &state, const QByteArray &file, const QString &fileName)
{
    for (auto _ : state) {
        const roster::Workbook workbook = roster::readRoster(file, fileName);
        const roster::NameColumn found = roster::findNameColumn(workbook[0]);
        const roster::ImportedNames imported = roster::namesInColumn(workbook[0], found.column, found.headerRow);
        if (imported.names.size() != kRows || !imported.duplicates.isEmpty())
            throw std::runtime_error("the names did not all come");
        benchmark::DoNotOptimize(imported);
    }
    state.counters["bytes"] = double(file.size());
}

void BM_ImportXlsx(benchmark::State &state)
{
    static const QByteArray file = xlsx();
    import(state, file, QStringLiteral("一班.xlsx"));
}
BENCHMARK(BM_ImportXlsx)->Unit(benchmark::kMillisecond);

void BM_ImportOds(benchmark::State &state)
{
    static const QByteArray file = ods();
    import(state, file, QStringLiteral("一班.ods"));
}
BENCHMARK(BM_ImportOds)->Unit(benchmark::kMillisecond);

void BM_ImportCsv(benchmark::State &state)
{
    static const QByteArray file = csv();
    import(state, file, QStringLiteral("一班.csv"));
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
