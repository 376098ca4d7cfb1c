// Speed of reading, writing, loading and moving through a 32,767-line file, each next to the
// baseline it is judged against; the goals are printed at the end, one line each.
#include "encodingdetection.h"
#include "formfixture.h"
#include "generatedfile.h"
#include "goalreporter.h"
#include "hugevaluebench.h"
#include "languagefile.h"
#include "quietoffscreen.h"
#include "spellingbench.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <map>
#include <unistd.h>

namespace {

constexpr int FullFile = 32767;
const QStringList Encodings { "UTF-8", "UTF-8 BOM", "windows-1252", "windows-1251", "Shift_JIS",
    "UTF-16LE" };
const int ReadSizes[] = { 1000, FullFile };
// The code pages whose reading asks uchardet, and the size at which its guess is most of it.
const QStringList LegacyEncodings { "windows-1252", "windows-1251", "Shift_JIS" };
constexpr int SmallFile = 1000;

QString FixtureFile(const QString& encoding, int lines)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("%1-%2.ini").arg(encoding).arg(lines));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(GeneratedLanguageFile(lines, encoding));
    }
    return path;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QStringList DecodedLines(const QByteArray& bytes, const QString& encoding)
{
    QStringDecoder decoder(encoding == QLatin1String("UTF-8 BOM") ? "UTF-8" : qPrintable(encoding));
    const QString text = decoder.decode(bytes);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n') {
            lines.append(text.mid(start, i - start - (i > 0 && text.at(i - 1) == u'\r')));
            start = i + 1;
        }
    }
    return lines;
}

// What reading cannot go below: the bytes, decoded in an encoding known in advance, cut at the
// line ends.
QStringList ReadFloor(const QString& path, const QString& encoding)
{
    return DecodedLines(FileBytes(path), encoding);
}

// The same for a file whose encoding is not known: uchardet's guess from the sample the reader
// gives it, which at 1,000 lines of a legacy code page costs more than all the rest.
QStringList ReadFloorWithDetector(const QString& path, const QString& encoding)
{
    const QByteArray bytes = FileBytes(path);
    benchmark::DoNotOptimize(GuessCodePage(bytes));
    return DecodedLines(bytes, encoding);
}

void ReadLinesOf(benchmark::State& state, QString encoding)
{
    const QString path = FixtureFile(encoding, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadLines(path));
}

void ReadFloorOf(benchmark::State& state, QString encoding)
{
    const QString path = FixtureFile(encoding, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFloor(path, encoding));
}

void ReadFloorWithDetectorOf(benchmark::State& state, QString encoding)
{
    const QString path = FixtureFile(encoding, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFloorWithDetector(path, encoding));
}

// A save after an edit: one line changed, the rest as read.
void BM_WriteLines(benchmark::State& state)
{
    const ReadResult read = ReadLines(FixtureFile(QStringLiteral("UTF-8"), FullFile));
    QStringList lines = read.Lines;
    lines[FullFile / 2] = QStringLiteral("Message=edited");
    const QString target = FixtureFile(QStringLiteral("UTF-8"), FullFile) + QStringLiteral(".New");
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteLines(target, lines, read.Format));
}

// The bytes of the full UTF-8 fixture, encoded in advance, and a path beside it to write them to.
QPair<QByteArray, QString> FixtureBytes(const QString& suffix)
{
    QFile source(FixtureFile(QStringLiteral("UTF-8"), FullFile));
    source.open(QIODevice::ReadOnly);
    return { source.readAll(), source.fileName() + suffix };
}

// The fair baseline: the same atomic replace through QSaveFile, of bytes encoded in advance.
void BM_WriteSaveFileFloor(benchmark::State& state)
{
    const auto [bytes, target] = FixtureBytes(QStringLiteral(".savefile"));
    for (auto _ : state) {
        QSaveFile file(target);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
}

// The same bytes written plainly, flushed to disk as a save flushes them.
void BM_WriteFloor(benchmark::State& state)
{
    const auto [bytes, target] = FixtureBytes(QStringLiteral(".floor"));
    for (auto _ : state) {
        QFile file(target);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        file.flush();
        ::fsync(file.handle());
    }
}

void BM_Load(benchmark::State& state)
{
    FormFixture fixture;
    const QByteArray bytes = GeneratedLanguageFile(int(state.range(0)), QStringLiteral("UTF-8"));
    Form1& form = fixture.StartLoaded(bytes, bytes);
    for (auto _ : state) {
        form.Command4.Widget()->click();
        form.repaint();
    }
}

// Part of Load's fair baseline: any window showing the loaded pair paints both lists once, their
// visible lines shaped and drawn. Nothing is loaded: the lists are just marked for painting.
void BM_PaintLoaded(benchmark::State& state)
{
    FormFixture fixture;
    const QByteArray bytes = GeneratedLanguageFile(int(state.range(0)), QStringLiteral("UTF-8"));
    Form1& form = fixture.StartLoaded(bytes, bytes);
    for (auto _ : state) {
        form.List1.Widget()->viewport()->update();
        form.List2.Widget()->viewport()->update();
        form.repaint();
    }
}

void BM_ReadTwoFiles(benchmark::State& state)
{
    const QString path = FixtureFile(QStringLiteral("UTF-8"), int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadLines(path));
        benchmark::DoNotOptimize(ReadLines(path));
    }
}

// One move with its whole cascade: the commit, the Clicks of both lists, both ShowEntry calls.
void BM_DownOrUpKey(benchmark::State& state)
{
    FormFixture fixture;
    Form1& form
        = fixture.StartLoaded(GeneratedLanguageFile(int(state.range(0)), QStringLiteral("UTF-8")));
    form.List1.SetSelected(int(state.range(0)) / 2);
    QLineEdit* box = form.Text4.Widget();
    bool down = true;
    for (auto _ : state) {
        QTest::keyClick(box, down ? Qt::Key_Down : Qt::Key_Up);
        down = !down;
    }
}

void PrintRatio(const std::string& figure, double measured, double baseline, double goal)
{
    if (measured <= 0 || baseline <= 0) {
        printf("%s: not measured in this run\n", figure.c_str());
        return;
    }
    const double ratio = measured / baseline;
    printf("%s: %.2fx (goal at most %.1fx) %s\n", figure.c_str(), ratio, goal,
        ratio <= goal ? "ok" : "MISS");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    SilenceOffscreenSizeHints();
    QApplication application(argc, argv);
    for (const QString& encoding : Encodings) {
        for (const int lines : ReadSizes) {
            benchmark::RegisterBenchmark(
                ("ReadLines/" + encoding.toStdString()).c_str(), ReadLinesOf, encoding)
                ->Arg(lines)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(
                ("ReadFloor/" + encoding.toStdString()).c_str(), ReadFloorOf, encoding)
                ->Arg(lines)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    for (const QString& encoding : LegacyEncodings) {
        benchmark::RegisterBenchmark(("ReadFloorWithDetector/" + encoding.toStdString()).c_str(),
            ReadFloorWithDetectorOf, encoding)
            ->Arg(SmallFile)
            ->Unit(benchmark::kMicrosecond);
    }
    BENCHMARK(BM_WriteLines)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_WriteFloor)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_WriteSaveFileFloor)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_Load)->Arg(1000)->Arg(8000)->Arg(FullFile)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_PaintLoaded)->Arg(1000)->Arg(8000)->Arg(FullFile)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_ReadTwoFiles)->Arg(1000)->Arg(8000)->Arg(FullFile)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_DownOrUpKey)->Arg(100)->Arg(FullFile)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto& t = reporter.Times;
    printf("\n");
    for (const QString& encoding : Encodings) {
        for (const int lines : ReadSizes) {
            const std::string name = encoding.toStdString() + "/" + std::to_string(lines);
            PrintRatio("ReadLines " + name + " lines vs floor", t["ReadLines/" + name],
                t["ReadFloor/" + name], 1.5);
        }
    }
    for (const QString& encoding : LegacyEncodings) {
        const std::string name = encoding.toStdString() + "/" + std::to_string(SmallFile);
        PrintRatio("ReadLines " + name + " lines vs floor with the detector (fair)",
            t["ReadLines/" + name], t["ReadFloorWithDetector/" + name], 1.5);
    }
    PrintRatio("WriteLines vs QSaveFile of bytes encoded in advance (fair)", t["BM_WriteLines"],
        t["BM_WriteSaveFileFloor"], 1.2);
    printf("(QSaveFile itself: %.2fx of a plain overwrite and flush)\n",
        t["BM_WriteFloor"] > 0 ? t["BM_WriteSaveFileFloor"] / t["BM_WriteFloor"] : 0.0);
    // A Load ends with the window painted, a cost that does not grow with the file and that
    // dominates at 1,000 lines: the fair baseline reads both files and paints both lists once.
    for (const std::string lines : { "1000", "8000", "32767" }) {
        const double read = t["BM_ReadTwoFiles/" + lines];
        const double paint = t["BM_PaintLoaded/" + lines];
        PrintRatio("Load command at " + lines + " lines vs reading both files and painting (fair)",
            t["BM_Load/" + lines], read > 0 && paint > 0 ? read + paint : 0, 2.0);
        if (read > 0)
            printf("(Load at %s lines: %.2fx of reading both files alone)\n", lines.c_str(),
                t["BM_Load/" + lines] / read);
    }
    for (const char* lines : { "100", "32767" }) {
        const double key = t[std::string("BM_DownOrUpKey/") + lines];
        if (key <= 0)
            continue;
        printf("Down key at %s lines: %.1f us (goal under 50 us) %s\n", lines, key,
            key < 50 ? "ok" : "MISS");
    }
    PrintRatio(
        "Down key at 32767 vs 100 lines", t["BM_DownOrUpKey/32767"], t["BM_DownOrUpKey/100"], 1.5);
    PrintHugeValueGoals(t);
    PrintSpellingGoals(t);
    return 0;
}
