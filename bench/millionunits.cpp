/*
 * Measures a TMX import of 1,000,000 units and the first lookup in the memory it builds, each in
 * its own child process of the same program. ReportMillionUnits writes the TMX once, then starts
 * the program again with --read-tmx, --import-tmx or --first-lookup. RunMillionUnitsChild spots
 * those arguments in the child, does that one task, and prints its result lines with its peak
 * resident KiB on the last line. Run times each child from outside and takes that last line as the
 * peak, so every child must print the peak after everything else.
 */
#include "millionunits.h"

#include "peakmemory.h"
#include "sentences.h"
#include "tmx.h"
#include "translationmemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>
#include <algorithm>
#include <sys/resource.h>

namespace {

constexpr int Units = 1000000;
const LanguagePair EnglishGerman { QStringLiteral("en"), QStringLiteral("de") };

// User plus system time in seconds; the microsecond parts are added first and divided by 1e6 once.
double Seconds(const rusage& usage)
{
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

constexpr quint32 Seed = 20261214;

// Written as text, a unit at a time: the writer keeps no list of a million units.
void WriteMillionUnitTmx(const QString& path)
{
    Sentences sentences(Seed);
    // Written under a .part name and renamed only when complete, so an interrupted run never
    // leaves a file that the exists check in ReportMillionUnits would accept.
    QFile file(path + QStringLiteral(".part"));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tmx version=\"1.4\">\n<header "
               "creationtool=\"memorybench\" segtype=\"sentence\" srclang=\"en\" "
               "datatype=\"plaintext\"/>\n<body>\n");
    // The seed matches the one LookedUpTexts gets below, so the looked-up texts are the originals
    // of the first units written here (Key0 to Key3) and their changed-middle-word variants.
    for (int i = 0; i < Units; ++i) {
        const QString original = sentences.Next();
        file.write(QStringLiteral("<tu creationdate=\"20261214T000000Z\"><prop type=\"x-key\">Key%1"
                                  "</prop><prop type=\"x-file\">/project/de.ini</prop><tuv "
                                  "xml:lang=\"en\"><seg>%2</seg></tuv><tuv xml:lang=\"de\"><seg>%3"
                                  "</seg></tuv></tu>\n")
                       .arg(i)
                       .arg(original, original.toUpper())
                       .toUtf8());
    }
    file.write("</body>\n</tmx>\n");
    file.close();
    QFile::rename(file.fileName(), path);
}

// The floor of an import: reading the same file with QXmlStreamReader alone.
int ReadAlone(const QString& tmx)
{
    QFile file(tmx);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    QXmlStreamReader reader(&file);
    qint64 segments = 0;
    while (!reader.atEnd()) {
        // Counts only segments with text; readElementText moves the reader past the element's end.
        if (reader.readNext() == QXmlStreamReader::StartElement
            && reader.name() == QLatin1String("seg"))
            segments += !reader.readElementText().isEmpty();
    }
    printf("%lld segments\n", segments);
    return 0;
}

int Import(const QString& tmx, const QString& memoryPath)
{
    QFile file(tmx);
    TranslationMemory memory;
    // A true result from Open counts as failure here, the same way as a file that cannot be
    // opened; both give status 2.
    if (!file.open(QIODevice::ReadOnly) || memory.Open(ParseMemoryLocation(memoryPath)))
        return 2;
    // Each batch StreamTmx hands over goes into the memory as soon as it arrives, and the callback
    // returns what Add returns.
    const TmxStream read
        = StreamTmx(file, [&](const QList<MemoryUnit>& units) { return memory.Add(units); });
    printf("%lld units %s\n", read.Units, qPrintable(read.Error));
    return read.Error.isEmpty() ? 0 : 2;
}

// Prints the milliseconds that opening took and those the first lookup took.
int FirstLookup(const QString& memoryPath, const QString& text)
{
    QElapsedTimer timer;
    timer.start();
    TranslationMemory memory;
    if (memory.Open(ParseMemoryLocation(memoryPath)))
        return 2;
    // Includes constructing the memory as well as opening it; looked is the time after that point.
    const double opened = timer.nsecsElapsed() / 1e6;
    const Suggestions found = memory.Lookup(text, EnglishGerman);
    const double looked = timer.nsecsElapsed() / 1e6 - opened;
    // The parent reads only the first two numbers; the third, the number of suggestions, is for
    // reading by hand.
    printf("%.2f %.2f %lld\n", opened, looked, qint64(found.size()));
    return 0;
}

struct ChildRun {
    QStringList Output;
    double WallSeconds = 0;
    double CpuSeconds = 0;
    long PeakKiB = 0;
};

// The children's CPU time comes from getrusage, the peak from the VmHWM each prints last: the
// children's ru_maxrss is the largest of all children so far.
ChildRun Run(const QString& program, const QStringList& arguments)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    rusage before {};
    // RUSAGE_CHILDREN covers only children already waited for, so the before/after difference
    // isolates this one child.
    getrusage(RUSAGE_CHILDREN, &before);
    child.start(program, arguments);
    child.waitForFinished(-1);
    rusage after {};
    getrusage(RUSAGE_CHILDREN, &after);
    ChildRun run;
    run.WallSeconds = timer.nsecsElapsed() / 1e9;
    run.CpuSeconds = Seconds(after) - Seconds(before);
    run.Output = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The last line is the VmHWM figure that RunMillionUnitsChild prints after the task's output.
    if (!run.Output.isEmpty())
        run.PeakKiB = run.Output.takeLast().toLong();
    if (child.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(arguments.join(u' ')),
            child.readAllStandardError().constData());
    return run;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    // Takes the upper middle value: with 4 values it takes index 2, the third smallest. An empty
    // list gives 0.
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

std::optional<int> RunMillionUnitsChild(int argc, char** argv)
{
    // With fewer than two arguments after the program name this is no child, and main goes on to
    // the benchmarks.
    if (argc < 3)
        return std::nullopt;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    int status = 0;
    if (mode == QLatin1String("--read-tmx")) {
        QCoreApplication application(argc, argv);
        status = ReadAlone(QString::fromLocal8Bit(argv[2]));
    } else if (mode == QLatin1String("--import-tmx") && argc == 4) {
        QCoreApplication application(argc, argv);
        status = Import(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    } else if (mode == QLatin1String("--first-lookup") && argc == 4) {
        QCoreApplication application(argc, argv);
        status = FirstLookup(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    } else {
        return std::nullopt;
    }
    // Printed last on purpose, because Run takes the final line as the peak.
    printf("%ld\n", PeakResidentKiB());
    return status;
}

void ReportMillionUnits(const QString& program, const QString& folder)
{
    const QString tmx = QCoreApplication::applicationDirPath() + QStringLiteral("/million.tmx");
    if (!QFileInfo::exists(tmx))
        WriteMillionUnitTmx(tmx);
    const QString memory = folder + QStringLiteral("/imported.sqlite");
    // Removed so the import starts from an empty memory each run.
    QFile::remove(memory);
    const ChildRun read = Run(program, { QStringLiteral("--read-tmx"), tmx });
    const ChildRun imported = Run(program, { QStringLiteral("--import-tmx"), tmx, memory });
    QList<double> opened;
    QList<double> looked;
    // Each looked up by a fresh process.
    for (const QString& text : LookedUpTexts(Seed, 4)) {
        // If the child prints nothing, value(0) is empty and both figures become 0.
        const QStringList figures = Run(program, { QStringLiteral("--first-lookup"), memory, text })
                                        .Output.value(0)
                                        .split(u' ');
        opened.append(figures.value(0).toDouble());
        looked.append(figures.value(1).toDouble());
    }
    const double rate = Units / imported.WallSeconds;
    const double cpuRate = Units / imported.CpuSeconds;
    // Shifting the byte size right by 20 gives whole MiB, rounded down.
    printf("\nMemory import of %s from a %lld MB TMX: %.0f units/s wall, %.0f units/s CPU "
           "(%.1f s, %.1f s CPU; floor: QXmlStreamReader alone %.1f s, %.1f s CPU) "
           "(goal at least 20000 units/s) %s\n",
        qPrintable(imported.Output.value(0)), QFileInfo(tmx).size() >> 20, rate, cpuRate,
        imported.WallSeconds, imported.CpuSeconds, read.WallSeconds, read.CpuSeconds,
        rate >= 20000 ? "ok" : "MISS");
    printf("Memory import peak: %ld MB (floor: QXmlStreamReader alone %ld MB) (goal under 200 "
           "MB) %s\n",
        imported.PeakKiB >> 10, read.PeakKiB >> 10, imported.PeakKiB < 200 * 1024 ? "ok" : "MISS");
    const double first = Median(looked);
    printf("First lookup after opening 1,000,000 units: %.1f ms (median of %lld; floor: opening "
           "the file %.1f ms) (goal under 50 ms) %s\n",
        first, looked.size(), Median(opened), first < 50 ? "ok" : "MISS");
}
