/*
 * Runs each output-writing command of the command-line tool against every way its output path can
 * point: at one of its own inputs by name, hard link or symbolic link, at the null device, at a
 * pipe with or without a reader, at "-", at another owner's hard-linked file, or in place with and
 * without a lock held. Before each row, init builds a fresh folder with three ini files and an
 * open translation memory. Prepare puts the target in place and returns the output path.
 * keepsEveryInput rewrites the arguments, runs the tool through RunCli, and then either expects a
 * refusal with status 2 and an unchanged folder, or checks the result where it should land.
 * cleanup closes the pipe reader and releases the lock and the memory.
 */
#include "clirun.h"
#include "pairlock.h"
#include "translationmemory.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stands in a command's arguments for the path of its output.
const QString Out = QStringLiteral("OUT");

// A command of quillomat-cli that writes a file, as a script runs it.
struct WritingCommand {
    // Arguments as given to the tool, with Out where the output path goes; keepsEveryInput removes
    // Out and appends the real path, or for in-place rows swaps "-o" for --in-place.
    QStringList Arguments;
    // Every file the command reads: none of them may become its output.
    QStringList Reads;
    // A part of what it writes.
    QByteArray Result;
    // Whether --in-place may take the place of "-o OUT", writing over de.ini.
    bool InPlace = false;
};

// The memory database and the two side files SQLite keeps beside it while it is open; each counts
// as an input of the memory commands, so a row tries each of them as the output.
const QStringList MemoryFiles { QStringLiteral("m.sqlite"), QStringLiteral("m.sqlite-wal"),
    QStringLiteral("m.sqlite-shm") };

// Every command that writes an output, a row each: a new one joins here.
const QMap<QString, WritingCommand>& WritingCommands()
{
    // Built once, on the first call; the data function iterates it and the test looks rows up by
    // key, so each key here must match the command column of its rows.
    static const QMap<QString, WritingCommand> commands {
        { QStringLiteral("sync"),
            { { "sync", "en.ini", "de.ini", "--previous", "old.ini", "-o", Out },
                { "en.ini", "de.ini", "old.ini" }, "Open=Offnen", true } },
        { QStringLiteral("memory fill"),
            { { "memory", "--memory", "m.sqlite", "--from", "en", "--to", "de", "fill", "en.ini",
                  "de.ini", "-o", Out },
                QStringList { "en.ini", "de.ini" } + MemoryFiles, "Save=Sichern", true } },
        { QStringLiteral("memory export-tmx"),
            { { "memory", "--memory", "m.sqlite", "export-tmx", Out }, MemoryFiles,
                "<seg>Sichern</seg>", false } },
    };
    return commands;
}

// What stands where the output goes.
enum class Target {
    InputByName,
    // A hard link named out to the input: the same file under a different name.
    InputByHardLink,
    InputBySymbolicLink,
    // A character device that the command must write into rather than replace.
    NullDevice,
    PipeWithReader,
    // A FIFO that nobody has open for reading; the command is expected to refuse and leave
    // everything as it was.
    PipeWithoutReader,
    StandardOutput,
    // A file of another user and group with a second hard link; the command must write through it
    // without changing owner, mode or link count, and setting it up needs root.
    OtherOwnersHardLinkedFile,
    InPlace,
    // --in-place while this process holds the PairLock on de.ini, as a window would.
    InPlaceWhileAWindowHoldsIt,
};

// Every name in a folder and below, with the bytes of each ordinary file.
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden and system entries are included, so SQLite's side files and any stray temporary file
    // take part in the comparison.
    QDirIterator names(folder,
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (names.hasNext()) {
        const QString name = names.next();
        QFile file(name);
        // Anything that is not an ordinary file, or cannot be read, gets the same placeholder
        // bytes, so for such entries only the name counts when snapshots are compared.
        files.insert(name,
            names.fileInfo().isFile() && !names.fileInfo().isSymLink()
                    && file.open(QIODevice::ReadOnly)
                ? file.readAll()
                : QByteArray("(no ordinary file)"));
    }
    return files;
}

// Uses lstat, so for a link or a pipe it reports the entry itself rather than what it leads to; if
// the call fails, the zero-filled struct is returned.
struct stat StatusOf(const QString& path)
{
    struct stat status { };
    lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

} // namespace

// Lets Target travel in a QTest data column.
Q_DECLARE_METATYPE(Target)

// No command writes over what it reads, by any name; each writes into devices and pipes, keeps
// links and owners, reads "-" as standard output and leaves a file a window holds alone.
class CommandOutputTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepsEveryInput_data();
    void keepsEveryInput();

private:
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const;
    // Puts what the row names where the output goes; gives the output path.
    QString Prepare(Target target, const QString& input);

    // Replaced in init for each row, so every row starts from the same three files and the same
    // memory.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Open while the command runs, as a window's would be: SQLite's log and shared memory exist.
    std::unique_ptr<TranslationMemory> m_memory;
    // Set only by the in-place-while-locked row, standing in for a window's lock on de.ini.
    std::unique_ptr<PairLock> m_windowLock;
    // Read end of the pipe, opened in Prepare; -1 when no row opened one.
    int m_reader = -1;
};

void CommandOutputTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    Write(QStringLiteral("en.ini"), "[Main]\nOpen=Open\nSave=Save\n");
    Write(QStringLiteral("de.ini"), "[Main]\nOpen=Offnen\nSave=Save\n");
    Write(QStringLiteral("old.ini"), "[Main]\nOpen=Open\nSave=Save\n");
    m_memory = std::make_unique<TranslationMemory>();
    // Keeping the memory open during each row is what leaves m.sqlite-wal and m.sqlite-shm in the
    // folder, which keepsEveryInput checks and the memory rows use as inputs.
    QCOMPARE(m_memory->Open(ParseMemoryLocation(Path(QStringLiteral("m.sqlite")))), std::nullopt);
    // One entry pairing Save with Sichern from en to de; the memory fill and export-tmx rows look
    // for Sichern in what they write.
    QCOMPARE(m_memory->Add({ { QStringLiteral("Save"), QStringLiteral("Sichern"),
                 QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("Save"),
                 QStringLiteral("other.ini"), {}, QStringLiteral("Main") } }),
        std::nullopt);
}

void CommandOutputTest::cleanup()
{
    // The reader is closed before the next row; init replaces the folder, so the FIFO itself goes
    // away with the old QTemporaryDir.
    if (m_reader >= 0)
        close(m_reader);
    m_reader = -1;
    // Lock and memory are released here, so the next init opens a new memory in a new folder.
    m_windowLock.reset();
    m_memory.reset();
}

void CommandOutputTest::Write(const QString& name, const QByteArray& bytes) const
{
    QFile file(Path(name));
    // A failed or short write aborts the whole run, since every row relies on these files.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
}

void CommandOutputTest::keepsEveryInput_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Target>("target");
    // The input the output leads to, for the rows about inputs.
    QTest::addColumn<QString>("input");
    // Empty when the command writes; otherwise a part of why it refuses.
    QTest::addColumn<QString>("refusal");

    const QString same = QStringLiteral("is the same file as");
    for (auto command = WritingCommands().cbegin(); command != WritingCommands().cend();
         ++command) {
        // addRow takes char data, so the UTF-8 copies must live until each row name has been
        // formatted.
        const QByteArray name = command.key().toUtf8();
        // Each file the command reads is tried as its output in three ways, and all three must be
        // refused with the same-file message.
        for (const QString& input : command->Reads) {
            const QByteArray file = input.toUtf8();
            QTest::addRow("%s: %s by name", name.data(), file.data())
                << command.key() << Target::InputByName << input << same;
            QTest::addRow("%s: %s by a hard link", name.data(), file.data())
                << command.key() << Target::InputByHardLink << input << same;
            QTest::addRow("%s: %s by a symbolic link", name.data(), file.data())
                << command.key() << Target::InputBySymbolicLink << input << same;
        }
        QTest::addRow("%s: /dev/null", name.data())
            << command.key() << Target::NullDevice << QString() << QString();
        QTest::addRow("%s: a pipe with a reader", name.data())
            << command.key() << Target::PipeWithReader << QString() << QString();
        // Among the targets that are not inputs, only the pipe without a reader expects a refusal.
        QTest::addRow("%s: a pipe without a reader", name.data())
            << command.key() << Target::PipeWithoutReader << QString()
            << QStringLiteral("Nothing reads from this pipe");
        QTest::addRow("%s: - for standard output", name.data())
            << command.key() << Target::StandardOutput << QString() << QString();
        QTest::addRow("%s: a hard-linked file of another owner", name.data())
            << command.key() << Target::OtherOwnersHardLinkedFile << QString() << QString();
        // In-place rows exist only for commands whose InPlace is set; export-tmx has no "-o" to
        // swap.
        if (!command->InPlace)
            continue;
        QTest::addRow("%s: in place", name.data())
            << command.key() << Target::InPlace << QString() << QString();
        // The refusal names this process's id, because the test process itself holds the lock.
        QTest::addRow("%s: in place while a window holds the translation", name.data())
            << command.key() << Target::InPlaceWhileAWindowHoldsIt << QString()
            << QStringLiteral("is open in process %1").arg(QCoreApplication::applicationPid());
    }
}

QString CommandOutputTest::Prepare(Target target, const QString& input)
{
    // Every target that creates a new entry creates it under the one name out in the row's folder.
    const QString out = Path(QStringLiteral("out"));
    const QByteArray native = QFile::encodeName(out);
    switch (target) {
    case Target::InputByName:
        // The bare name is enough, since the command runs inside the folder.
        return input;
    case Target::InputByHardLink:
        if (link(QFile::encodeName(Path(input)).constData(), native.constData()) != 0)
            qFatal("no hard link");
        return out;
    case Target::InputBySymbolicLink:
        // The link holds the input's relative name, which resolves beside out in the same folder.
        if (symlink(QFile::encodeName(input).constData(), native.constData()) != 0)
            qFatal("no symbolic link");
        return out;
    case Target::NullDevice:
        return QStringLiteral("/dev/null");
    case Target::PipeWithReader:
    case Target::PipeWithoutReader:
        // The FIFO exists before the command starts, so the command meets a pipe, not a missing
        // file.
        if (mkfifo(native.constData(), 0600) != 0)
            qFatal("no pipe");
        if (target == Target::PipeWithReader)
            m_reader = open(native.constData(), O_RDONLY | O_NONBLOCK);
        return out;
    case Target::StandardOutput:
        return QStringLiteral("-");
    case Target::OtherOwnersHardLinkedFile:
        // Without root, chown to another owner fails; the empty path tells keepsEveryInput to skip
        // the row.
        if (geteuid() != 0)
            return {};
        Write(QStringLiteral("out"), "old\n");
        // The second name makes the link count 2; owner, group and mode are set after linking and
        // checked again after the write.
        if (link(native.constData(),
                QFile::encodeName(Path(QStringLiteral("other name"))).constData())
                != 0
            || chown(native.constData(), 65534, 50) != 0 || chmod(native.constData(), 02640) != 0)
            qFatal("no file of another owner");
        return out;
    case Target::InPlace:
        return Path(QStringLiteral("de.ini"));
    case Target::InPlaceWhileAWindowHoldsIt:
        m_windowLock = std::make_unique<PairLock>();
        if (m_windowLock->Take(Path(QStringLiteral("de.ini"))) != PairLock::Taken)
            qFatal("no lock");
        return Path(QStringLiteral("de.ini"));
    }
    // Reached only by a value outside the listed enumerators.
    return {};
}

void CommandOutputTest::keepsEveryInput()
{
    QFETCH(QString, command);
    QFETCH(Target, target);
    QFETCH(QString, input);
    QFETCH(QString, refusal);

    const WritingCommand& writing = WritingCommands()[command];
    const QString output = Prepare(target, input);
    if (output.isEmpty())
        QSKIP("Giving a file to another owner needs root.");
    // Without the side files, the rows naming m.sqlite-wal and m.sqlite-shm would test a missing
    // file rather than an input.
    QVERIFY(QFileInfo::exists(Path(QStringLiteral("m.sqlite-wal"))));
    QStringList arguments = writing.Arguments;
    // For in-place rows, --in-place takes the slot of "-o" and no path is appended, so de.ini is
    // reached only through the option.
    if (target == Target::InPlace || target == Target::InPlaceWhileAWindowHoldsIt)
        arguments.replace(arguments.indexOf(QStringLiteral("-o")), QStringLiteral("--in-place"));
    arguments.removeAll(Out);
    if (target != Target::InPlace && target != Target::InPlaceWhileAWindowHoldsIt)
        arguments.append(output);
    // Taken after Prepare, so the links, the pipe and the other owner's file are part of the state
    // a refusal must leave untouched.
    const QMap<QString, QByteArray> before = Snapshot(m_dir->path());

    const CliRun run = RunCli(m_dir->path(), arguments);

    // A refusal must name its reason, exit with status 2, and leave every name and every byte in
    // the folder as it was.
    if (!refusal.isEmpty()) {
        QVERIFY2(run.Errors.contains(refusal), qPrintable(run.Errors));
        QCOMPARE(run.Status, 2);
        QCOMPARE(Snapshot(m_dir->path()), before);
        return;
    }
    QVERIFY2(run.Status == 0, qPrintable(run.Errors));
    const auto holdsResult = [&](const QString& name) {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(writing.Result);
    };
    // lstat after the run: for the hard-linked file this shows whether the command kept the link
    // count, owner and mode instead of replacing the file.
    const struct stat after = StatusOf(output);
    switch (target) {
    case Target::NullDevice:
        QVERIFY(S_ISCHR(after.st_mode));
        break;
    case Target::PipeWithReader: {
        QVERIFY(S_ISFIFO(after.st_mode));
        // A single read of up to 64 KiB takes what the command left in the pipe.
        QByteArray received(65536, '\0');
        received.resize(read(m_reader, received.data(), received.size()));
        QVERIFY2(received.contains(writing.Result), received.constData());
        break;
    }
    case Target::StandardOutput:
        QVERIFY2(run.Output.toUtf8().contains(writing.Result), qPrintable(run.Output));
        // "-" must go to standard output and must not create a file named "-".
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("-"))));
        break;
    case Target::OtherOwnersHardLinkedFile:
        // The result must show through the other name, which shows the bytes went into the file
        // both names share.
        QVERIFY(holdsResult(QStringLiteral("other name")));
        QCOMPARE(after.st_nlink, nlink_t(2));
        QCOMPARE(after.st_uid, uid_t(65534));
        QCOMPARE(after.st_gid, gid_t(50));
        // The mask 07777 keeps the bits above the permissions too, so all of 02640 must survive
        // the write.
        QCOMPARE(after.st_mode & 07777, mode_t(02640));
        break;
    case Target::InPlace:
        QVERIFY(holdsResult(QStringLiteral("de.ini")));
        break;
    // A row that expects success but has no case here fails, so a new Target needs its own check.
    default:
        QFAIL("a row that writes must say what to check");
    }
}

QTEST_GUILESS_MAIN(CommandOutputTest)
#include "tst_commandoutput.moc"
