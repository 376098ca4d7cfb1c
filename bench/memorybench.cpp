// Speed of the translation memory: a lookup against 1,000,000 units, importing 100,000 units,
// and Load of a 32,767-line pair with a full memory beside an empty one.
#include "formfixture.h"
#include "generatedfile.h"
#include "goalreporter.h"
#include "millionunits.h"
#include "quietoffscreen.h"
#include "sentences.h"
#include "tableunits.h"
#include "translationmemory.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

constexpr int LookupUnits = 1000000;
constexpr int ImportUnits = 100000;

constexpr quint32 Seed = 20261213;

// Units of generated sentences, each saved under a key of its own from `first` on.
QList<MemoryUnit> Units(Sentences& sentences, int first, int count)
{
    QList<MemoryUnit> units;
    units.reserve(count);
    for (int i = first; i < first + count; ++i) {
        const QString original = sentences.Next();
        units.append({ original, original.toUpper(), QStringLiteral("en"), QStringLiteral("de"),
            QStringLiteral("Key%1").arg(i), QStringLiteral("de.ini"), {}, {} });
    }
    return units;
}

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// Kept across runs in the build folder: filling it takes a minute. Made under another name
// first, so a run cut short leaves no half memory behind; a memory kept from an older version
// of the program is brought up to date when opened.
QString MillionUnitMemory()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/million.sqlite");
    if (QFileInfo::exists(path))
        return path;
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    {
        TranslationMemory memory;
        if (memory.Open(ParseMemoryLocation(partial)))
            qFatal("cannot open %s", qPrintable(partial));
        Sentences sentences(Seed);
        for (int first = 0; first < LookupUnits; first += ImportUnits)
            memory.Add(Units(sentences, first, ImportUnits));
    }
    QFile::rename(partial, path);
    return path;
}

void BM_Lookup(benchmark::State& state)
{
    static const QString path = MillionUnitMemory();
    TranslationMemory memory;
    if (memory.Open(ParseMemoryLocation(path)))
        qFatal("cannot open %s", qPrintable(path));
    const QStringList queries = LookedUpTexts(Seed, 50);
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(memory.Lookup(
            queries.at(next++ % queries.size()), { QStringLiteral("en"), QStringLiteral("de") }));
    }
}

void BM_Import(benchmark::State& state)
{
    Sentences sentences(Seed);
    const QList<MemoryUnit> units = Units(sentences, 0, ImportUnits);
    int run = 0;
    for (auto _ : state) {
        TranslationMemory memory;
        memory.Open(
            ParseMemoryLocation(Folder().filePath(QStringLiteral("import-%1.sqlite").arg(run++))));
        memory.Add(units);
    }
}

// Load with the user's memory empty, or holding the pair's own values and 1,000 marks.
void BM_LoadWithMemory(benchmark::State& state)
{
    FormFixture fixture;
    const QByteArray bytes = GeneratedLanguageFile(32767, QStringLiteral("UTF-8"));
    if (state.range(0) == 1) {
        fixture.WriteFile(QStringLiteral("Language.ini"), bytes);
        const QString translation = fixture.WriteFile(QStringLiteral("Language.ini.New"), bytes);
        TranslationMemory memory;
        memory.Open(ParseMemoryLocation({}));
        Sentences sentences(Seed);
        memory.Add(Units(sentences, 0, ImportUnits));
        for (int i = 0; i < 1000; ++i) {
            memory.MarkSameOnPurpose(PairName(translation), QStringLiteral("Key%1").arg(i),
                QStringLiteral("Value"), true);
        }
    }
    Form1& form = fixture.StartLoaded(bytes, bytes);
    for (auto _ : state) {
        form.Command4.Widget()->click();
        form.repaint();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = RunMillionUnitsChild(argc, argv))
        return *status;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    SilenceOffscreenSizeHints();
    QApplication application(argc, argv);
    BENCHMARK(BM_Lookup)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(1);
    BENCHMARK(BM_LoadWithMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto& t = reporter.Times;
    const double lookup = t["BM_Lookup"];
    const double import = t["BM_Import/iterations:1"];
    const double empty = t["BM_LoadWithMemory/0"];
    const double full = t["BM_LoadWithMemory/1"];
    printf("\n");
    if (lookup > 0)
        printf("Memory lookup among 1,000,000 units: %.2f ms (goal at most 5 ms) %s\n", lookup,
            lookup <= 5 ? "ok" : "MISS");
    if (import > 0)
        printf("Memory import of 100,000 units: %.0f ms (goal under 5000 ms) %s\n", import,
            import < 5000 ? "ok" : "MISS");
    if (empty > 0 && full > 0)
        printf("Load of 32767 lines with a full memory vs an empty one: %.2fx (goal at most 1.1x) "
               "%s\n",
            full / empty, full / empty <= 1.1 ? "ok" : "MISS");
    ReportMillionUnits(QCoreApplication::applicationFilePath(), Folder().path());
    return 0;
}
