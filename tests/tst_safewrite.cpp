/*
 * Checks what saving a language file does to the file system, both through WriteLines in this
 * process and through a quillomat-cli child started with RunCli. Data rows pick what stands at the
 * output path; Prepare builds it in a temporary folder that init makes fresh for each test, and
 * cleanup closes any pipe or socket end and drops the second PairLock a row took. Other tests
 * cover telling changes on disk by FileStamp, refusing binary input, FileWatch signals on other
 * programs' writes, PairLock's single holder and stale lock files, and the recovery file of
 * unsaved edits.
 */
#include "clirun.h"
#include "filewatch.h"
#include "languagefile.h"
#include "pairlock.h"
#include "recoveryfile.h"
#include "safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Every row writes Original as Language.ini and Translation as Language.ini.New, and checks that
// neither changes unless it is the output.
const QByteArray Original = "[Main]\nOpen=Open\nSave=Save\n";
const QByteArray Translation = "[Main]\nOpen=Offnen\nSave=Sichern\n";
// The length 24 is given because the bytes hold NUL bytes, which would otherwise end the string
// early.
const QByteArray Binary("\x7F"
                        "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0",
    24);
// What WriteLines saves in these tests; on disk it reads "[Main]\nOpen=Neu\n".
const QStringList NewLines { QStringLiteral("[Main]"), QStringLiteral("Open=Neu") };

// What another program does to a file between our read and our save.
enum class Meddling {
    None,
    AppendsLine,
    ReplacesWithOtherText,
    ReplacesWithSameText,
    Touches,
    Deletes,
    // The program's own WriteLines; the known stamp is then the one that save returned.
    OurOwnSave,
};

// The file, or what stands where the output goes.
enum class Target {
    HardLinked,
    OtherOwner,
    NullDevice,
    FullDevice,
    PipeWithReader,
    PipeWithoutReader,
    Socket,
    Folder,
    TooLarge,
    HardLinkedTooLarge,
    Original,
    LinkToOriginal,
    LinkToTranslation,
    StandardOutput,
    LockedTranslation,
    // This value and the three after it are used only by namesWhyASaveCannotGo; keepsFilesWhole
    // fails on them.
    NewFile,
    LinkToFolder,
    InMissingFolder,
    InFileAsFolder,
};

enum class Via {
    WriteLines,
    Cli,
};

// The return of stat is not checked: for a missing path the struct stays zero, so st_mode is 0 and
// no S_IS test matches.
struct stat StatusOf(const QString& path)
{
    struct stat status { };
    stat(QFile::encodeName(path).constData(), &status);
    return status;
}

} // namespace

// Registered so the enums can be columns of data rows and be read back with QFETCH.
Q_DECLARE_METATYPE(Meddling)
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Via)

// What a save does to the file system: another program's changes are told from our own, and no
// save loses a link, an owner, a device or an input, whether the window's WriteLines or the real
// quillomat-cli writes.
class SafeWriteTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tellsChangesOnDisk_data();
    void tellsChangesOnDisk();
    void keepsFilesWhole_data();
    void keepsFilesWhole();
    void namesWhyASaveCannotGo_data();
    void namesWhyASaveCannotGo();
    void refusesBinaryData_data();
    void refusesBinaryData();
    void watchesOtherPrograms();
    void locksOnePairOnce();
    void keepsUnsavedEdits();

private:
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    // Stops the whole run with qFatal when the file cannot be written in full; returns the
    // absolute path.
    QString Write(const QString& name, const QByteArray& bytes) const;
    // Relative names are taken inside the temporary folder; a file that cannot be opened gives
    // empty bytes, the same as an empty file.
    QByteArray Contents(const QString& name) const;
    // Puts the files of a row in place and gives the output path.
    QString Prepare(Target target);
    void SyncThroughCli(Target target, const QString& output, QString& said, int& status) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    // The other end of a pipe, or a socket, that a row made.
    int m_reader = -1;
    // Held by the LockedTranslation row in place of an open window, and dropped in cleanup.
    std::unique_ptr<PairLock> m_otherLock;
};

void SafeWriteTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void SafeWriteTest::cleanup()
{
    // Closed after every row so no pipe reader or bound socket outlives it.
    if (m_reader >= 0)
        close(m_reader);
    m_reader = -1;
    m_otherLock.reset();
}

QString SafeWriteTest::Write(const QString& name, const QByteArray& bytes) const
{
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
    return file.fileName();
}

QByteArray SafeWriteTest::Contents(const QString& name) const
{
    QFile file(QFileInfo(name).isAbsolute() ? name : Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SafeWriteTest::tellsChangesOnDisk_data()
{
    QTest::addColumn<Meddling>("meddling");
    QTest::addColumn<bool>("changed");

    QTest::newRow("nothing happened") << Meddling::None << false;
    QTest::newRow("another program appends a line") << Meddling::AppendsLine << true;
    QTest::newRow("replaced by other text") << Meddling::ReplacesWithOtherText << true;
    // A new file with the same bytes counts as unchanged, so the comparison goes by content and
    // not by inode.
    QTest::newRow("replaced by the same bytes") << Meddling::ReplacesWithSameText << false;
    // A later modification time alone is not a change.
    QTest::newRow("only touched") << Meddling::Touches << false;
    QTest::newRow("deleted") << Meddling::Deletes << true;
    QTest::newRow("our own save") << Meddling::OurOwnSave << false;
}

// A save is compared with what the file looked like when read or last written.
void SafeWriteTest::tellsChangesOnDisk()
{
    QFETCH(Meddling, meddling);
    QFETCH(bool, changed);

    const QString path = Write(QStringLiteral("Language.ini.New"), Translation);
    const ReadResult read = ReadLines(path);
    QVERIFY(read.Ok());
    QVERIFY(read.Stamp.Exists);
    // What the program believes is on disk; only the own-save row moves it forward.
    FileStamp known = read.Stamp;
    // Kept to prove that a replacement below really put a new file under the name.
    const ino_t inode = StatusOf(path).st_ino;

    switch (meddling) {
    case Meddling::None:
        break;
    case Meddling::AppendsLine: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("Quit=Ende\n");
        break;
    }
    case Meddling::ReplacesWithOtherText:
    case Meddling::ReplacesWithSameText:
        // Writes beside the file and renames over it, as programs do that save through a temporary
        // file.
        Write(QStringLiteral("other"),
            meddling == Meddling::ReplacesWithSameText ? Translation : Translation + "x=y\n");
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(Path(QStringLiteral("other")), path));
        QVERIFY(StatusOf(path).st_ino != inode);
        break;
    case Meddling::Touches: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The file is opened because setFileTime works on an open file; only its time moves, 60
        // seconds ahead.
        QVERIFY(file.setFileTime(
            QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        break;
    }
    case Meddling::Deletes:
        QVERIFY(QFile::remove(path));
        break;
    case Meddling::OurOwnSave: {
        const WriteResult written = WriteLines(path, NewLines, read.Format);
        QVERIFY(written.Ok());
        // The own save changed the content, so its stamp must differ from the one read.
        QVERIFY(!written.Stamp.SameContent(read.Stamp));
        known = written.Stamp;
        break;
    }
    }
    // The row expects a change exactly when the file on disk no longer has the content of the
    // known stamp.
    QCOMPARE(!StampOf(path).SameContent(known), changed);
}

void SafeWriteTest::keepsFilesWhole_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Via>("via");
    // Empty when the save succeeds; otherwise a part of what it says.
    QTest::addColumn<QString>("error");

    // Adds each case twice, once per way of writing, with the same target and expected error.
    const auto both = [](const char* name, Target target, const QString& error) {
        QTest::addRow("%s, WriteLines", name) << target << Via::WriteLines << error;
        QTest::addRow("%s, quillomat-cli", name) << target << Via::Cli << error;
    };
    both("hard-linked file", Target::HardLinked, {});
    both("other owner, group and setgid bit", Target::OtherOwner, {});
    both("/dev/null as output", Target::NullDevice, {});
    // Writes to /dev/full fail with "No space left on device".
    both("full disk", Target::FullDevice, QStringLiteral("No space left on device"));
    both("pipe with a reader", Target::PipeWithReader, {});
    both("pipe without a reader", Target::PipeWithoutReader, QStringLiteral("Nothing reads"));
    both("socket", Target::Socket, QStringLiteral("This is a socket"));
    both("folder", Target::Folder, QStringLiteral("This is a folder"));
    both("file size limit", Target::TooLarge, QStringLiteral("File too large"));
    both("hard-linked file, no room for its backup copy", Target::HardLinkedTooLarge,
        QStringLiteral("No backup copy can be made beside the file: File too large"));
    // Rows only for quillomat-cli, where the output resolves to one of the input files, by name,
    // by symbolic link or by hard link, and must be refused.
    QTest::newRow("original as output, quillomat-cli")
        << Target::Original << Via::Cli << QStringLiteral("is the same file as");
    QTest::newRow("link to the original as output, quillomat-cli")
        << Target::LinkToOriginal << Via::Cli << QStringLiteral("is the same file as");
    QTest::newRow("hard link to the translation as output, quillomat-cli")
        << Target::LinkToTranslation << Via::Cli << QStringLiteral("is the same file as");
    QTest::newRow("standard output, quillomat-cli")
        << Target::StandardOutput << Via::Cli << QString();
    // The lock is held in this very process, so the message names this process's id.
    QTest::newRow("translation open in a window, quillomat-cli")
        << Target::LockedTranslation << Via::Cli
        << QStringLiteral("is open in process %1").arg(QCoreApplication::applicationPid());
}

QString SafeWriteTest::Prepare(Target target)
{
    Write(QStringLiteral("Language.ini"), Original);
    const QString translation = Write(QStringLiteral("Language.ini.New"), Translation);
    const QString out = Path(QStringLiteral("out.ini"));
    const QByteArray native = QFile::encodeName(out);
    switch (target) {
    case Target::HardLinked:
    case Target::HardLinkedTooLarge:
        Write(QStringLiteral("out.ini"), Translation);
        // A second name for the same file; the row then checks that the save reached this name too
        // and that the link count is still 2.
        if (link(native.constData(), QFile::encodeName(Path(QStringLiteral("other name.ini"))))
            != 0)
            qFatal("no hard link");
        return out;
    case Target::OtherOwner:
        // Changing the owner needs root; the empty path makes keepsFilesWhole skip the row.
        if (geteuid() != 0)
            return {};
        Write(QStringLiteral("out.ini"), Translation);
        // Another owner and group, and mode 02640 with the setgid bit, all of which the save must
        // keep.
        if (chown(native.constData(), 65534, 50) != 0 || chmod(native.constData(), 02640) != 0)
            qFatal("no chown");
        return out;
    case Target::NullDevice:
        return QStringLiteral("/dev/null");
    case Target::FullDevice:
        return QStringLiteral("/dev/full");
    case Target::PipeWithReader:
    case Target::PipeWithoutReader:
        // A named pipe; for the row with a reader a read end is opened without blocking, so the
        // open returns at once and the save finds a reader.
        if (mkfifo(native.constData(), 0600) != 0)
            qFatal("no fifo");
        if (target == Target::PipeWithReader)
            m_reader = open(native.constData(), O_RDONLY | O_NONBLOCK);
        return out;
    case Target::Socket: {
        // Binding a Unix socket makes a socket file at out.ini; qstrncpy cuts the path to the size
        // of sun_path.
        m_reader = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, native.constData(), sizeof address.sun_path);
        if (bind(m_reader, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            qFatal("no socket");
        return out;
    }
    case Target::Folder:
        QDir(m_dir->path()).mkdir(QStringLiteral("out.ini"));
        return out;
    case Target::TooLarge:
        // Four bytes are already there; under the 8-byte limit of LimitFileSize a save of 16 or
        // more bytes stops short.
        Write(QStringLiteral("out.ini"), "k=v\n");
        return out;
    case Target::Original:
        // A relative name: quillomat-cli resolves it in its working folder, the temporary one, as
        // keepsFilesWhole does through Path.
        return QStringLiteral("Language.ini");
    case Target::LinkToOriginal:
        // A symbolic link to the original, where the translation row below makes a hard link.
        QFile::link(Path(QStringLiteral("Language.ini")), out);
        return out;
    case Target::LinkToTranslation:
        link(QFile::encodeName(translation).constData(), native.constData());
        return out;
    case Target::StandardOutput:
        // "-" asks quillomat-cli to write to standard output.
        return QStringLiteral("-");
    case Target::NewFile:
        return out;
    case Target::LinkToFolder:
        QDir(m_dir->path()).mkdir(QStringLiteral("folder"));
        QFile::link(Path(QStringLiteral("folder")), out);
        return out;
    case Target::InMissingFolder:
        return Path(QStringLiteral("gone/out.ini"));
    case Target::InFileAsFolder:
        return Path(QStringLiteral("Language.ini/out.ini"));
    case Target::LockedTranslation:
        // A second PairLock takes the translation, as an open window would; the row then writes
        // the translation in place.
        m_otherLock = std::make_unique<PairLock>();
        if (m_otherLock->Take(translation) != PairLock::Taken)
            qFatal("no lock");
        return translation;
    }
    return {};
}

// A file size limit makes writes stop short with "File too large", as a full disk does with
// "No space left on device"; the signal that would end the process is ignored.
void LimitFileSize()
{
    // Exceeding the limit sends SIGXFSZ, which ends the process by default; ignored, the write
    // fails with EFBIG instead.
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops, to 8 bytes; the hard limit stays unlimited, so the old limit can
    // be set back later.
    const rlimit limit { 8, RLIM_INFINITY };
    setrlimit(RLIMIT_FSIZE, &limit);
}

void SafeWriteTest::namesWhyASaveCannotGo_data()
{
    QTest::addColumn<Target>("target");
    // Empty when a save may go there.
    QTest::addColumn<QString>("reason");
    // Prepare's hard-linked file serves here as any existing ordinary file.
    QTest::newRow("an ordinary file") << Target::HardLinked << QString();
    QTest::newRow("a new file") << Target::NewFile << QString();
    QTest::newRow("a folder") << Target::Folder
                              << "This is a folder, not a language file: nothing was written.";
    QTest::newRow("a link to a folder")
        << Target::LinkToFolder << "This is a folder, not a language file: nothing was written.";
    QTest::newRow("/dev/null") << Target::NullDevice
                               << "This is a device, not a language file: nothing was written.";
    QTest::newRow("a pipe") << Target::PipeWithReader
                            << "This is a pipe, not a language file: nothing was written.";
    QTest::newRow("a socket") << Target::Socket
                              << "This is a socket, not a language file: nothing was written.";
    // %1 stands for the temporary folder and is filled in when compared.
    QTest::newRow("a folder that is missing")
        << Target::InMissingFolder << "The folder %1/gone does not exist: nothing was written.";
    QTest::newRow("a file where its folder should be")
        << Target::InFileAsFolder << "%1/Language.ini is not a folder: nothing was written.";
}

void SafeWriteTest::namesWhyASaveCannotGo()
{
    QFETCH(Target, target);
    QFETCH(QString, reason);

    const QString path = Prepare(target);
    // WhyNoSaveTo must only look: mode and size of what stands at the path are compared before and
    // after, and for a missing path both are zero.
    const struct stat before = StatusOf(path);
    const std::optional<QString> said = WhyNoSaveTo(path);
    // No reason, std::nullopt, compares as an empty string.
    QCOMPARE(said.value_or(QString()), reason.contains(u'%') ? reason.arg(m_dir->path()) : reason);
    const struct stat after = StatusOf(path);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_size, before.st_size);
}

bool LimitsFileSize(Target target)
{
    return target == Target::TooLarge || target == Target::HardLinkedTooLarge;
}

void SafeWriteTest::SyncThroughCli(
    Target target, const QString& output, QString& said, int& status) const
{
    // Only the locked row writes in place with --in-place; every other row names its output with
    // -o.
    const bool inPlace = target == Target::LockedTranslation;
    QStringList arguments { QStringLiteral("sync"), QStringLiteral("Language.ini"),
        QStringLiteral("Language.ini.New") };
    arguments << (inPlace ? QStringList { QStringLiteral("--in-place") }
                          : QStringList { QStringLiteral("-o"), output });
    // The cli runs in the temporary folder, and the size-limit rows hand RunCli the LimitFileSize
    // function; other rows give none.
    const CliRun run = RunCli(m_dir->path(), arguments,
        LimitsFileSize(target) ? std::function<void()>(LimitFileSize) : nullptr);
    // Output and errors are joined so an expected message is found wherever the cli prints it.
    said = run.Output + run.Errors;
    status = run.Status;
}

void SafeWriteTest::keepsFilesWhole()
{
    QFETCH(Target, target);
    QFETCH(Via, via);
    QFETCH(QString, error);

    const QString output = Prepare(target);
    if (output.isEmpty())
        QSKIP("Giving a file to another owner needs root.");
    const QString outputPath = QFileInfo(output).isAbsolute() ? output : Path(output);
    // Only a regular file has contents to compare later; reading a pipe, socket or device here is
    // avoided.
    const QByteArray before
        = S_ISREG(StatusOf(outputPath).st_mode) ? Contents(outputPath) : QByteArray();

    QString said;
    int status = 0;
    if (via == Via::WriteLines) {
        // The limit applies to this whole process, so the old one is saved and restored right
        // after the write; left in place it would make later writes fail.
        rlimit old {};
        if (LimitsFileSize(target)) {
            getrlimit(RLIMIT_FSIZE, &old);
            LimitFileSize();
        }
        said = WriteLines(outputPath, NewLines, FileFormat()).Error;
        if (LimitsFileSize(target))
            setrlimit(RLIMIT_FSIZE, &old);
        // A failed WriteLines counts as status 2, as the cli's failure does, so both ways of
        // writing are checked alike.
        status = said.isEmpty() ? 0 : 2;
    } else {
        SyncThroughCli(target, output, said, status);
    }

    if (!error.isEmpty()) {
        QVERIFY2(said.contains(error), qPrintable(said));
        QCOMPARE(status, 2);
        // A refused save leaves the earlier contents of the output as they were.
        if (!before.isEmpty())
            QCOMPARE(Contents(outputPath), before);
    } else {
        QCOMPARE(status, 0);
    }
    QCOMPARE(Contents(QStringLiteral("Language.ini")), Original);
    const QByteArray expected
        = via == Via::WriteLines ? QByteArray("[Main]\nOpen=Neu\n") : QByteArray(Translation);
    const struct stat after = StatusOf(outputPath);
    switch (target) {
    case Target::HardLinked:
        QCOMPARE(Contents(QStringLiteral("other name.ini")), expected);
        // A link count of 2 shows the file was written through the same inode rather than
        // replaced.
        QCOMPARE(after.st_nlink, nlink_t(2));
        break;
    case Target::OtherOwner:
        QCOMPARE(Contents(outputPath), expected);
        QCOMPARE(after.st_uid, uid_t(65534));
        QCOMPARE(after.st_gid, gid_t(50));
        // The mask 07777 keeps the permission, setgid, setuid and sticky bits.
        QCOMPARE(after.st_mode & 07777, mode_t(02640));
        break;
    case Target::NullDevice:
    case Target::FullDevice:
        QVERIFY(S_ISCHR(after.st_mode));
        break;
    case Target::PipeWithReader: {
        QVERIFY(S_ISFIFO(after.st_mode));
        QByteArray received(256, '\0');
        // Reads up to 256 bytes of what the save sent into the pipe.
        received.resize(read(m_reader, received.data(), received.size()));
        QCOMPARE(received, expected);
        break;
    }
    case Target::PipeWithoutReader:
        QVERIFY(S_ISFIFO(after.st_mode));
        break;
    case Target::Socket:
        QVERIFY(S_ISSOCK(after.st_mode));
        break;
    case Target::Folder:
        QVERIFY(S_ISDIR(after.st_mode));
        break;
    case Target::TooLarge:
        QCOMPARE(Contents(outputPath), QByteArray("k=v\n"));
        // Three files: the two inputs and out.ini, so the failed save left no extra file behind;
        // Hidden also counts names that begin with a dot.
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size() == 3);
        break;
    case Target::HardLinkedTooLarge:
        QCOMPARE(Contents(QStringLiteral("other name.ini")), Translation);
        // Four files with "other name.ini"; through that name the file still holds the old
        // translation.
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size() == 4);
        break;
    case Target::Original:
    case Target::LinkToOriginal:
    case Target::LinkToTranslation:
    case Target::LockedTranslation:
        QCOMPARE(Contents(QStringLiteral("Language.ini.New")), Translation);
        break;
    case Target::NewFile:
    case Target::LinkToFolder:
    case Target::InMissingFolder:
    case Target::InFileAsFolder:
        // QFAIL returns from the test, so nothing falls through to the next case.
        QFAIL("not a row of this test");
    case Target::StandardOutput:
        QVERIFY(said.contains(QStringLiteral("Open=Offnen")));
        // "-" must not be taken for a file name.
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("-"))));
        break;
    }
}

void SafeWriteTest::refusesBinaryData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");

    QTest::newRow("executable") << Binary << false;
    QTest::newRow("zeros") << QByteArray(512, '\0') << false;
    QTest::newRow("NUL byte in a value") << QByteArray("a=\0b\n", 6) << false;
    // A file name padded with NUL bytes to 100 bytes, followed by digits.
    QTest::newRow("tar header") << QByteArray("Language.ini").leftJustified(100, '\0') + "0000644"
                                << false;
    QTest::newRow("escape and tab in a value") << QByteArray("k=\x1B[1m\tbold\r\n") << true;
    QTest::newRow("bell far into a long line") << "k=v\r\nlong=" + QByteArray(37, 'x')
            + "\x07y\r\nz=1\r\n" << false;
    QTest::newRow("tab, form feed and escape far into long lines") << "long=" + QByteArray(29, 'x')
            + "\t\x0C" + QByteArray(21, 'y') + "\r\nk=" + QByteArray(45, 'z')
            + "\x1B[0m\n" << true;
    QTest::newRow("end-of-file mark of DOS") << QByteArray("k=v\r\n\x1A") << true;
    // UTF-16 with a byte order mark is read as text, even when cut short on an odd byte, but not
    // when it holds a NUL character.
    QTest::newRow("UTF-16 with byte order mark") << QByteArray("\xFF\xFEk\0=\0v\0\n\0", 10) << true;
    QTest::newRow("UTF-16 cut short") << QByteArray("\xFF\xFEk\0=\0v\0\n\0x", 11) << true;
    QTest::newRow("UTF-16 holding a NUL character")
        << QByteArray("\xFF\xFEk\0=\0\0\0\n\0", 10) << false;
    // An empty file counts as text.
    QTest::newRow("empty") << QByteArray() << true;
}

// The window and quillomat-cli read no binary file as a language file, and so never save one
// over it.
void SafeWriteTest::refusesBinaryData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);

    // Every binary row must be refused with a message that begins "This is not a text file".
    const ReadResult read = ReadLines(Write(QStringLiteral("file"), bytes));
    QCOMPARE(read.Ok(), text);
    if (!text)
        QVERIFY2(read.Error.startsWith(QStringLiteral("This is not a text file")),
            qPrintable(read.Error));

    Write(QStringLiteral("Language.ini"), Original);
    const QStringList arguments { QStringLiteral("sync"), QStringLiteral("Language.ini"),
        QStringLiteral("file"), QStringLiteral("--in-place") };
    const CliRun run = RunCli(m_dir->path(), arguments);
    QVERIFY(run.Status >= 0);
    // The cli ends with status 2 exactly for the binary rows, and leaves such a file byte for byte
    // as it was.
    QCOMPARE(run.Status == 2, !text);
    if (!text)
        QCOMPARE(Contents(QStringLiteral("file")), bytes);
}

// Every change another program makes is told once, however it writes; our own saves are not.
void SafeWriteTest::watchesOtherPrograms()
{
    const QString path = Write(QStringLiteral("Language.ini.New"), Translation);
    FileWatch watch;
    QSignalSpy told(&watch, &FileWatch::Changed);
    // The watch starts from the stamp of the read; after the own save it is given the new stamp,
    // so that save is not told.
    watch.Watch(path, ReadLines(path).Stamp);
    const WriteResult ours = WriteLines(path, NewLines, FileFormat());
    watch.Watch(path, ours.Stamp);

    const QList<QByteArray> theirs { "[Main]\nOpen=Auf\n", "[Main]\nOpen=Zu\n", "[Main]\n" };
    QFile appended(path);
    QVERIFY(appended.open(QIODevice::Append));
    appended.write("Quit=Ende\n");
    appended.close();
    // QTRY_COMPARE keeps the event loop running until the signal comes or the wait ends.
    QTRY_COMPARE(told.size(), 1);
    // The second argument of Changed is the FileStamp; the size grew by 10, the length of
    // "Quit=Ende\n".
    QCOMPARE(told.at(0).at(1).value<FileStamp>().Size, ours.Stamp.Size + 10);
    // Replaced by a rename, twice: the watch follows the name, not the first file.
    for (const QByteArray& bytes : theirs) {
        Write(QStringLiteral("other"), bytes);
        // rename replaces the file in one step, leaving a new inode under the name.
        QVERIFY(rename(QFile::encodeName(Path(QStringLiteral("other"))).constData(),
                    QFile::encodeName(path).constData())
            == 0);
        QTRY_COMPARE(told.last().at(1).value<FileStamp>().Size, qint64(bytes.size()));
    }
    // Deleting the file must add exactly one signal, with a stamp that does not exist; writing it
    // again adds one more, for the same path.
    const qsizetype replaced = told.size();
    QVERIFY(QFile::remove(path));
    QTRY_COMPARE(told.size(), replaced + 1);
    QVERIFY(!told.last().at(1).value<FileStamp>().Exists);
    Write(QStringLiteral("Language.ini.New"), Translation);
    QTRY_COMPARE(told.size(), replaced + 2);
    QVERIFY(told.last().at(1).value<FileStamp>().Exists);
    QCOMPARE(told.last().at(0).toString(), path);
}

void SafeWriteTest::locksOnePairOnce()
{
    const QString translation = Write(QStringLiteral("Language.ini.New"), Translation);
    PairLock first;
    PairLock second;
    QCOMPARE(first.Take(translation), PairLock::Taken);
    // The same file spelt with "./" is still held by the first lock.
    QCOMPARE(second.Take(Path(QStringLiteral("./Language.ini.New"))), PairLock::HeldElsewhere);
    QVERIFY(second.Holder().contains(QString::number(QCoreApplication::applicationPid())));
    first.Release();
    QCOMPARE(second.Take(translation), PairLock::Taken);

    // A holder killed by a crash leaves its lock file behind, naming a process that is gone.
    const QString lockFile = Path(QStringLiteral(".Language.ini.New.lock"));
    const QByteArray held = Contents(lockFile);
    QVERIFY(held.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    QProcess crashed;
    // The shell kills itself with SIGKILL, which gives the id of a process that no longer runs.
    crashed.start(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("kill -9 $$") });
    QVERIFY(crashed.waitForStarted());
    const qint64 gone = crashed.processId();
    QVERIFY(crashed.waitForFinished());
    second.Release();
    // The lock file is rewritten to name the ended process, keeping everything from the first
    // newline on; first must still take the lock.
    Write(QStringLiteral(".Language.ini.New.lock"),
        QByteArray::number(gone) + held.mid(held.indexOf('\n')));
    QCOMPARE(first.Take(translation), PairLock::Taken);
}

void SafeWriteTest::keepsUnsavedEdits()
{
    // Points the data folder at the temporary one, so the recovery file is made inside it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path()));
    const QStringList saved { QStringLiteral("a=1"), QStringLiteral("b=2"), QStringLiteral("c=3") };
    QStringList edited = saved;
    edited[1] = QStringLiteral("b=zwei");
    edited.append(QStringLiteral("d=4"));
    const QString path = RecoveryPath(
        Path(QStringLiteral("Language.ini")), Path(QStringLiteral("Language.ini.New")));
    QVERIFY(path.startsWith(m_dir->path()));
    // Both spellings of the original's path lead to the same recovery file.
    QCOMPARE(path,
        RecoveryPath(
            Path(QStringLiteral("./Language.ini")), Path(QStringLiteral("Language.ini.New"))));

    // An empty string means the edits were written.
    QCOMPARE(WriteRecovery(path, EditsBetween(saved, edited)), QString());
    // The recovery file gives no rights to group or others.
    QCOMPARE(StatusOf(path).st_mode & 077, mode_t(0));
    const std::optional<UnsavedEdits> back = ReadRecovery(path);
    QVERIFY(back);
    // Two lines differ: b was changed and d was added.
    QCOMPARE(ChangedLineCount(saved, *back), 2);
    QCOMPARE(WithEdits(saved, *back), edited);
    // The stored time must lie within a minute of now.
    QVERIFY(qAbs(back->Time.secsTo(QDateTime::currentDateTime())) < 60);

    RemoveRecovery(path);
    // After removal nothing can be read back.
    QVERIFY(!ReadRecovery(path));
}

QTEST_GUILESS_MAIN(SafeWriteTest)
#include "tst_safewrite.moc"
