// A pair holding one value of 20 MB: Load shows it, an edit of another line is stored, and Save
// writes the whole file back. No real file has such a value, but none may freeze the window
// either. Each step is also measured alone, to tell which one a change made slower.
#include "hugevaluebench.h"

#include "formfixture.h"

#include <QTest>
#include <benchmark/benchmark.h>

namespace {

enum Step {
    Load = 1,
    Edit = 2,
    Save = 4,
    AllSteps = Load | Edit | Save,
};

const QString Translation = QStringLiteral("Language.ini.New");

QByteArray HugeValuePair(char value)
{
    return "[A]\na=" + QByteArray(1, value) + "\nk=" + QByteArray(20 * 1024 * 1024, 'x') + "\n";
}

void BM_HugeValue(benchmark::State& state)
{
    const int measured = int(state.range(0));
    FormFixture fixture;
    Form1& form = fixture.StartLoaded(HugeValuePair('1'), HugeValuePair('1'));
    QLineEdit* box = form.Text4.Widget();
    char value = '1';
    // Runs one step, timed only when it is measured.
    const auto step = [&](Step which, const auto& run) {
        if (!(measured & which))
            state.PauseTiming();
        run();
        if (!(measured & which))
            state.ResumeTiming();
    };
    for (auto _ : state) {
        value = value == '1' ? '2' : '1';
        step(Load, [&] {
            form.Command4.Widget()->click();
            form.repaint();
        });
        step(Edit, [&] {
            form.List1.SetSelected(1);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, QString(QLatin1Char(value)));
            QTest::keyClick(box, Qt::Key_Up);
        });
        step(Save, [&] { form.SaveBtn.Widget()->click(); });
    }
    if (fixture.FileBytes(Translation) != HugeValuePair(value))
        state.SkipWithError("Save did not write the edit");
}

BENCHMARK(BM_HugeValue)
    ->Arg(Load)
    ->Arg(Edit)
    ->Arg(Save)
    ->Arg(AllSteps)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

void PrintHugeValueGoals(std::map<std::string, double>& t)
{
    const auto figure
        = [&t](Step step) { return t["BM_HugeValue/" + std::to_string(step) + "/iterations:3"]; };
    const double all = figure(AllSteps);
    if (all <= 0) {
        printf("Load, edit and Save of a pair holding a 20 MB value: not measured in this run\n");
        return;
    }
    printf("(20 MB value: Load %.0f ms, edit %.0f ms, Save %.0f ms)\n", figure(Load), figure(Edit),
        figure(Save));
    printf("Load, edit and Save of a pair holding a 20 MB value: %.0f ms (goal under 1000 ms) %s\n",
        all, all < 1000 ? "ok" : "MISS");
}
