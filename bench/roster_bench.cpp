// Importing a class list of 100,000 rows (a student number and a name in
// each, under a header row): reading the .xlsx, .ods or CSV file into sheets
// and taking the column of names, as 导入… does before its dialog shows.
// Then workbooks of 200,000 rows of five columns, as libzip writes them
// (shared strings, inline strings) and as LibreOffice saves them, each
// beside LibreOffice's own conversion of the same file to CSV.
#include "roster/name_column.h"
#include "roster/roster_file.h"
#include "support/roster_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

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

// Rows of the sheet, the heading's among them: as many as a sheet may hold.
constexpr int kLargeRows = int(roster::kMaxRows);

// A row of the large class: student number, name, sex, class, a remark.
QList<QByteArray> largeRow(int i)
{
    static const QString surnames = QStringLiteral("赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦尤许何吕施张孔曹严华金魏陶姜");
    static const QString given = QStringLiteral("伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚桂英华玉兰");
    const QString person =
        QString(surnames[i % surnames.size()]) + given[i / 7 % given.size()] + given[i / 3 % given.size()];
    return {QByteArray::number(i + 1), person.toUtf8(), i % 2 ? "女" : "男", QByteArray::number(i % 40 + 1) + "班",
            "备注" + QByteArray::number(i % 97)};
}
const QList<QByteArray> kLargeHeadings = {"学号", "姓名", "性别", "班级", "备注"};

QByteArray largeXlsx(bool sharedStrings)
{
    QByteArray rows;
    QByteArray shared;
    int strings = 0;
    for (int r = 0; r < kLargeRows; ++r) {
        const QByteArray number = QByteArray::number(r + 1);
        const QList<QByteArray> cells = r == 0 ? kLargeHeadings : largeRow(r - 1);
        rows += "<row r=\"" + number + "\">";
        for (int c = 0; c < cells.size(); ++c) {
            const QByteArray reference = char('A' + c) + number;
            if (r > 0 && c == 0) {
                rows += "<c r=\"" + reference + "\"><v>" + cells[c] + "</v></c>";
            } else if (sharedStrings) {
                rows += "<c r=\"" + reference + "\" t=\"s\"><v>" + QByteArray::number(strings++) + "</v></c>";
                shared += "<si><t>" + cells[c] + "</t></si>";
            } else {
                rows += "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t>" + cells[c] + "</t></is></c>";
            }
        }
        rows += "</row>";
    }
    return xlsxWithSheet(rows, shared);
}

// The large class saved by LibreOffice from its CSV, and LibreOffice's
// conversion of a file back to CSV, each run with a profile of its own so
// that it starts afresh beside any other LibreOffice running.
class LibreOffice
{
public:
    LibreOffice()
    {
        m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (m_soffice.isEmpty())
            return;
        QByteArray csv = kLargeHeadings.join(',') + "\n";
        for (int i = 0; i < kLargeRows - 1; ++i)
            csv += largeRow(i).join(',') + "\n";
        QFile file(m_dir.filePath(QStringLiteral("large.csv")));
        if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
            throw std::runtime_error("the CSV was not written");
        file.close();
        for (const char *format : {"xlsx", "ods"})
            convert(file.fileName(), QString::fromLatin1(format));
    }
    bool available() const { return !m_soffice.isEmpty(); }
    // The file LibreOffice saved as .xlsx or .ods.
    QByteArray saved(const QString &suffix) const { return read(m_dir.filePath(QStringLiteral("large.") + suffix)); }
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("the workbook was not written");
        return file.fileName();
    }
    void convert(const QString &path, const QString &format) const
    {
        const QString out = m_dir.filePath(QStringLiteral("out"));
        // A CSV read as UTF-8, separated by commas.
        const QString input =
            path.endsWith(QLatin1StringView(".csv")) ? QStringLiteral("--infilter=CSV:44,34,76,1") : QString();
        const QString command =
            QStringLiteral("'%1' -env:UserInstallation=file://%2 --headless %3 --convert-to %4 --outdir '%5' '%6' "
                           ">/dev/null 2>&1")
                .arg(m_soffice, m_dir.filePath(QStringLiteral("profile")), input, format,
                     format == QLatin1StringView("csv") ? out : m_dir.path(), path);
        if (std::system(command.toLocal8Bit().constData()) != 0)
            throw std::runtime_error("soffice failed");
    }

    // The lines of what convert() made of the file as CSV.
    qsizetype convertedRows(const QString &name) const
    {
        QFile file(m_dir.filePath(QStringLiteral("out/") + QFileInfo(name).completeBaseName() + ".csv"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    }

private:
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("no file " + path.toStdString());
        return file.readAll();
    }

    QTemporaryDir m_dir;
    QString m_soffice;
};

LibreOffice &libreOffice()
{
    static LibreOffice office;
    return office;
}

// The file of each large kind: 0 shared strings, 1 inline strings (both as
// libzip writes them), 2 and 3 the .xlsx and .ods LibreOffice saved.
const QByteArray &largeFile(int kind)
{
    static QByteArray files[4];
    if (files[kind].isEmpty())
        files[kind] = kind == 0   ? largeXlsx(true)
                      : kind == 1 ? largeXlsx(false)
                                  : libreOffice().saved(kind == 2 ? QStringLiteral("xlsx") : QStringLiteral("ods"));
    return files[kind];
}
QString largeName(int kind)
{
    return kind == 3 ? QStringLiteral("large.ods") : QStringLiteral("large%1.xlsx").arg(kind);
}

// The process's peak resident size since the last reset (Linux keeps it in
// VmHWM; writing 5 to clear_refs starts it afresh).
void resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (!file.open(QIODevice::WriteOnly) || file.write("5") != 1)
        throw std::runtime_error("the peak resident size was not reset");
}
double peakMegabytes()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void BM_ImportLarge(benchmark::State &state)
{
    const int kind = int(state.range(0));
    if (kind >= 2 && !libreOffice().available()) {
        state.SkipWithError("soffice is not installed");
        return;
    }
    const QByteArray &file = largeFile(kind);
    resetPeak();
    for (auto _ : state) {
        const roster::Workbook workbook = roster::readRoster(file, largeName(kind));
        const roster::NameColumn found = roster::findNameColumn(workbook[0]);
        const roster::ImportedNames imported = roster::namesInColumn(workbook[0], found.column, found.headerRow);
        if (imported.names.size() != kLargeRows - 1 || found.column != 1)
            throw std::runtime_error("the names did not all come: " + std::to_string(imported.names.size()) +
                                     " in column " + std::to_string(found.column));
        benchmark::DoNotOptimize(imported);
    }
    state.counters["bytes"] = double(file.size());
    // The process's peak while it read, the file's bytes among it.
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_ImportLarge)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_LibreOfficeToCsv(benchmark::State &state)
{
    const int kind = int(state.range(0));
    if (!libreOffice().available()) {
        state.SkipWithError("soffice is not installed");
        return;
    }
    const QString path = libreOffice().write(largeName(kind), largeFile(kind));
    for (auto _ : state)
        libreOffice().convert(path, QStringLiteral("csv"));
    // Timed only when it read every row.
    if (libreOffice().convertedRows(largeName(kind)) != kLargeRows)
        state.SkipWithError("LibreOffice did not read the whole sheet");
}
BENCHMARK(BM_LibreOfficeToCsv)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
