// Spelling with Debian's German dictionary: one value, a whole file in the background, and
// typing into Text4 and loading with the spelling on, each beside the same without it.
#include "spellingbench.h"

#include "backgroundspelling.h"
#include "dictionary.h"
#include "formfixture.h"
#include "generatedfile.h"
#include "translationspelling.h"
#include "unknownwords.h"

#include <QCoreApplication>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr int FullFile = 32767;

DictionaryFiles German()
{
    const DictionaryFiles files = FindDictionary(QStringLiteral("de"));
    if (!files.isValid())
        qFatal("hunspell-de-de is not installed (scripts/install installs it)");
    return files;
}

// The values of a generated German file, as the background checks them.
QList<SpellingJob> Jobs(int lines)
{
    QList<SpellingJob> jobs;
    const QStringList text = GeneratedLanguageText(lines).split(QStringLiteral("\r\n"));
    for (int index = 0; index < text.size(); ++index) {
        const int split = int(text.at(index).indexOf(u'=')) + 1;
        if (split > 0)
            jobs.append({ index, text.at(index), split, {}, 0 });
    }
    return jobs;
}

// One value as it is typed: its words were seen before, except for a new one each time.
void BM_SpellOneValue(benchmark::State& state)
{
    Dictionary dictionary(German());
    const QList<SpellingJob> jobs = Jobs(1000);
    qsizetype next = 0;
    int fresh = 0;
    for (auto _ : state) {
        const SpellingJob& job = jobs.at(next++ % jobs.size());
        const QString value
            = job.Line.mid(job.ValueStart) + QStringLiteral(" Wort%1x").arg(fresh++, 0, 36);
        benchmark::DoNotOptimize(UnknownWords(dictionary, value));
    }
}

// Every value of the file, as the background thread checks them, with a dictionary fresh from
// its files: none of its answers is kept from an earlier run.
void BM_SpellWholeFile(benchmark::State& state)
{
    const QList<SpellingJob> jobs = Jobs(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto dictionary = std::make_unique<Dictionary>(German());
        state.ResumeTiming();
        for (const SpellingJob& job : jobs)
            benchmark::DoNotOptimize(
                SpellingProblems(*dictionary, QStringView(job.Line).mid(job.ValueStart)));
        state.PauseTiming();
        dictionary.reset();
        state.ResumeTiming();
    }
}

// What the background thread does before its first line, once per dictionary and session.
void BM_LoadGermanDictionary(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Dictionary(German()).IsLoaded());
}

void WaitForSpelling(Form1& form)
{
    if (!QTest::qWaitFor([&form]() { return form.Spelling().Idle(); }, 60000))
        qFatal("the spelling of the file was not checked");
}

// The generated file under a section that names its language, `lines` lines in all; a name that
// is no language leaves the spelling off.
QByteArray DeclaredFile(int lines, const QByteArray& language)
{
    return "[Language]\r\nLanguageName=" + language + "\r\n"
        + GeneratedLanguageFile(lines - 2, QStringLiteral("UTF-8"));
}

// One key typed into Text4 and taken back, with the spelling of a German file on or off; each
// key as the window handles it, with what it leaves for the event loop (the paint, the spelling
// of the edit box).
void BM_TypeInText4(benchmark::State& state)
{
    FormFixture fixture;
    const QByteArray bytes = DeclaredFile(1000, state.range(0) != 0 ? "Deutsch" : "Plain");
    Form1& form = fixture.StartLoaded(DeclaredFile(1000, "English"), bytes);
    WaitForSpelling(form);
    form.List1.SetSelected(20);
    QLineEdit* box = form.Text4.Widget();
    for (auto _ : state) {
        QTest::keyClick(box, Qt::Key_E);
        QCoreApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
}

// Load of a German pair with the spelling on or off: the window is ready before the spelling is.
void BM_LoadWithSpelling(benchmark::State& state)
{
    FormFixture fixture;
    const QByteArray bytes
        = DeclaredFile(int(state.range(0)), state.range(1) != 0 ? "Deutsch" : "Plain");
    Form1& form = fixture.StartLoaded(DeclaredFile(int(state.range(0)), "English"), bytes);
    for (auto _ : state) {
        form.Command4.Widget()->click();
        form.repaint();
        state.PauseTiming();
        WaitForSpelling(form);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_SpellOneValue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpellWholeFile)->Arg(FullFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadGermanDictionary)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TypeInText4)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadWithSpelling)
    ->Args({ FullFile, 0 })
    ->Args({ FullFile, 1 })
    ->Unit(benchmark::kMicrosecond);

void PrintUnder(const char* figure, double measured, double goal, const char* unit)
{
    if (measured <= 0) {
        printf("%s: not measured in this run\n", figure);
        return;
    }
    printf("%s: %.3g %s (goal under %g %s) %s\n", figure, measured, unit, goal, unit,
        measured < goal ? "ok" : "MISS");
}

void PrintAtMost(const std::string& figure, double measured, double baseline, double goal)
{
    if (measured <= 0 || baseline <= 0) {
        printf("%s: not measured in this run\n", figure.c_str());
        return;
    }
    printf("%s: %.2fx (goal at most %.1fx) %s\n", figure.c_str(), measured / baseline, goal,
        measured / baseline <= goal ? "ok" : "MISS");
}

} // namespace

void PrintSpellingGoals(std::map<std::string, double>& t)
{
    PrintUnder("Spell-checking one typical value", t["BM_SpellOneValue"] / 1000, 1, "ms");
    PrintUnder("Spelling of a whole 32767-line file in the background",
        t["BM_SpellWholeFile/32767/iterations:3"], 2000, "ms");
    printf("(loading the German dictionary before it, once a session: %.0f ms)\n",
        t["BM_LoadGermanDictionary/iterations:3"]);
    PrintAtMost("A key typed into Text4 with the spelling on vs off", t["BM_TypeInText4/1"],
        t["BM_TypeInText4/0"], 1.1);
    const double read = t["BM_ReadTwoFiles/32767"];
    const double paint = t["BM_PaintLoaded/32767"];
    PrintAtMost("Load command at 32767 lines with the spelling on vs reading both files and "
                "painting (fair)",
        t["BM_LoadWithSpelling/32767/1"], read > 0 && paint > 0 ? read + paint : 0, 2.0);
    PrintAtMost("Load command at 32767 lines with the spelling on vs off",
        t["BM_LoadWithSpelling/32767/1"], t["BM_LoadWithSpelling/32767/0"], 1.1);
}
