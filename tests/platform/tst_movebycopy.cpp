// Moving a file by copying it, as across volumes: the target name only ever holds the whole file.
#include "platform/CrossVolumeMove.h"
#include "platform/EntryState.h"
#include "platform/LocalFileSystem.h"
#include "platform/UniqueFd.h"
#include "support/PathActions.h"
#include "support/TempTree.h"

#include <QFileInfo>

#include <fcntl.h>
#include <QStorageInfo>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// Seven blocks of the copy: six whole ones and a part (a block is 1 MiB).
QByteArray bigContent() {
    // The pattern is 251 bytes, which does not divide a 1 MiB block, so the blocks differ from
    // each other and a block written at the wrong offset fails the comparison. 6 MiB / 251 is
    // 25065 whole repeats, plus 100, giving 25165 × 251 = 6316415 bytes, which is 24959 bytes past
    // six MiB.
    QByteArray pattern(251, '\0');
    for (qsizetype i = 0; i < pattern.size(); ++i) pattern[i] = char(i * 7);
    return pattern.repeated(6 * (1 << 20) / pattern.size() + 100);
}

// Converts to the local file-name encoding that the raw POSIX calls below expect.
QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Moves by path through the copy that works on folders held open: both folders are opened by their
// paths, and the source is taken as it stands.
bool copyMove(const QString& from, const QString& to, const StopCheck& stop = {}) {
    // path() gives the folder and fileName() gives the last part, so each side becomes an open
    // folder plus a bare name.
    const QFileInfo source(from), target(to);
    const UniqueFd fromFd(::open(native(source.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const UniqueFd toFd(::open(native(target.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be opened, as in the "folder missing" row, fails here before moveByCopy
    // runs.
    if (!fromFd.valid() || !toFd.valid())
        return false;
    // A source that cannot be looked up yields no state, and the move reports failure without
    // being tried.
    const std::optional<ItemState> state = entryState(fromFd.get(), native(source.fileName()).constData());
    return state && moveByCopy(fromFd.get(), native(source.fileName()), *state, toFd.get(), native(target.fileName()),
                               stop) == Acted::Done;
}

}  // namespace

// Each case checks two things after the move: the source is untouched, and the target name holds
// either the whole content or nothing.
class MoveByCopyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedCopyNeverShowsUnderItsName_data();
    void killedCopyNeverShowsUnderItsName();
    void movesWithTimeAndPermissions();
    void failureLeavesSourceAndNoCopy_data();
    void failureLeavesSourceAndNoCopy();
    void stopOnAnotherVolumeLeavesNoCopy();
};

void MoveByCopyTest::killedCopyNeverShowsUnderItsName_data() {
    // The value is which call of the stop check ends the child. By the row names, call N comes
    // before block N, so with seven blocks call 8 falls after the last one.
    QTest::addColumn<int>("killAtBlock");  // 0: not killed
    QTest::newRow("before the first block") << 1;
    QTest::newRow("after one block") << 2;
    QTest::newRow("after six blocks") << 7;
    QTest::newRow("at the end of the content") << 8;
    QTest::newRow("not killed") << 0;
}

// The copying process is killed while it copies, the way a power cut or kill -9 ends it.
void MoveByCopyTest::killedCopyNeverShowsUnderItsName() {
    QFETCH(int, killAtBlock);
    TempTree tree;
    const QByteArray content = bigContent();
    const QString from = tree.file(QStringLiteral("in/big.bin"), content);
    const QString to = tree.path(QStringLiteral("out/big.bin"));
    tree.folder(QStringLiteral("out"));
    // The child writes one byte on this pipe when it reaches the chosen call, so the parent kills
    // it at a known point rather than after a guessed delay.
    int reached[2];
    QCOMPARE(::pipe(reached), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(reached[0]);
        int blocks = 0;
        // The stop check never asks to stop. On the chosen call it reports to the parent and
        // sleeps until the SIGKILL arrives. The child leaves through _exit so that no
        // test-framework teardown runs in the forked copy.
        const bool moved = copyMove(from, to, [&] {
            if (++blocks == killAtBlock) {
                const char byte = 1;
                (void)::write(reached[1], &byte, 1);
                ::pause();  // killed here
            }
            return false;
        });
        ::_exit(moved ? 0 : 1);
    }
    ::close(reached[1]);
    char byte;
    // In the "not killed" row nothing is written, so read sees end of file once the child exits.
    // That only happens because the parent closed its own write end just above.
    const bool waiting = ::read(reached[0], &byte, 1) == 1;
    ::close(reached[0]);
    QCOMPARE(waiting, killAtBlock != 0);
    if (waiting)
        ::kill(child, SIGKILL);
    int status = 0;
    // Reaping the child fills status, which says whether it exited or died by signal.
    QCOMPARE(::waitpid(child, &status, 0), child);

    if (killAtBlock == 0) {
        // An uninterrupted run must report success, leave the single full file under the target
        // name, and remove the source.
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(tree.read(QStringLiteral("out/big.bin")), content);
        QCOMPARE(tree.names(QStringLiteral("out")), QStringList{QStringLiteral("big.bin")});
        QVERIFY(!tree.exists(QStringLiteral("in/big.bin")));
        return;
    }
    // After a kill, the source must still hold everything, and the target name must not exist even
    // partly.
    QVERIFY(WIFSIGNALED(status));
    QVERIFY(!tree.exists(QStringLiteral("out/big.bin")));
    QCOMPARE(tree.read(QStringLiteral("in/big.bin")), content);
    // What the kill left is hidden, and says what it is.
    for (const QString& name : tree.names(QStringLiteral("out")))
        QVERIFY2(name.startsWith(QStringLiteral(".big.bin.kolvex-part-")), qPrintable(name));
}

void MoveByCopyTest::movesWithTimeAndPermissions() {
    TempTree tree;
    const QDateTime when(QDate(2011, 2, 3), QTime(4, 5, 6));
    const QString from = tree.file(QStringLiteral("a.txt"), "content", when);
    // The mode is set explicitly so that the check below does not depend on the umask.
    QVERIFY(::chmod(native(from).constData(), 0640) == 0);
    const QString to = tree.path(QStringLiteral("sub/b.txt"));
    tree.folder(QStringLiteral("sub"));
    QVERIFY(copyMove(from, to));
    QVERIFY(!tree.exists(QStringLiteral("a.txt")));
    QCOMPARE(tree.read(QStringLiteral("sub/b.txt")), QByteArray("content"));
    QCOMPARE(QFileInfo(to).lastModified(), when);
    struct stat st;
    QVERIFY(::stat(native(to).constData(), &st) == 0);
    // Masking with 07777 drops the file-type bits and keeps permission and special bits.
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    // Only the moved file is left, so no temporary name remains after success.
    QCOMPARE(tree.names(QStringLiteral("sub")), QStringList{QStringLiteral("b.txt")});

    // The longest name a folder takes: the temporary name is shortened to fit.
    const QString longest(255, u'n');
    QVERIFY(copyMove(tree.file(longest, "long"), tree.path(QStringLiteral("sub/") + longest)));
    QCOMPARE(tree.read(QStringLiteral("sub/") + longest), QByteArray("long"));

    tree.file(QStringLiteral("target"), "t");
    tree.symlink(QStringLiteral("link"), tree.path(QStringLiteral("target")));
    // The source is taken as it stands, so a link is moved as a link and keeps its target rather
    // than being followed.
    QVERIFY(copyMove(tree.path(QStringLiteral("link")), tree.path(QStringLiteral("sub/link"))));
    QCOMPARE(QFileInfo(tree.path(QStringLiteral("sub/link"))).symLinkTarget(), tree.path(QStringLiteral("target")));
    QVERIFY(!tree.exists(QStringLiteral("link")));
}

void MoveByCopyTest::failureLeavesSourceAndNoCopy_data() {
    QTest::addColumn<QString>("target");
    // stopAtBlock is compared against a counter that starts at 1, so 0 never matches.
    QTest::addColumn<int>("stopAtBlock");  // 0: never asked to stop
    QTest::newRow("stopped midway") << QStringLiteral("out/big.bin") << 3;
    QTest::newRow("name taken") << QStringLiteral("out/taken.bin") << 0;
    QTest::newRow("folder missing") << QStringLiteral("nowhere/big.bin") << 0;
    QTest::newRow("target is a folder") << QStringLiteral("out/folder") << 0;
}

void MoveByCopyTest::failureLeavesSourceAndNoCopy() {
    QFETCH(QString, target);
    QFETCH(int, stopAtBlock);
    TempTree tree;
    const QByteArray content = bigContent();
    const QString from = tree.file(QStringLiteral("in/big.bin"), content);
    tree.file(QStringLiteral("out/taken.bin"), "old");
    tree.folder(QStringLiteral("out/folder"));
    int blocks = 0;
    // Each row must fail. A taken name is not overwritten, and a folder in the way is not
    // replaced.
    QVERIFY(!copyMove(from, tree.path(target), [&] { return ++blocks == stopAtBlock; }));
    QCOMPARE(tree.read(QStringLiteral("in/big.bin")), content);
    // The target folder keeps only its two prepared entries, so no part file is left behind.
    QCOMPARE(tree.names(QStringLiteral("out")), (QStringList{QStringLiteral("folder"), QStringLiteral("taken.bin")}));
    QCOMPARE(tree.read(QStringLiteral("out/taken.bin")), QByteArray("old"));
    // For the stop row, the check was not called again after it asked to stop.
    QVERIFY(stopAtBlock == 0 || blocks == stopAtBlock);
}

// Through the file-system service, to a real second volume, as a transfer stops midway.
void MoveByCopyTest::stopOnAnotherVolumeLeavesNoCopy() {
    TempTree tree;
    QTemporaryDir other(QStringLiteral("/dev/shm/kolvex-test-XXXXXX"));
    // If the temporary folder shares the tree's mount root, the move would not cross volumes, so
    // the case is skipped.
    if (!other.isValid() || QStorageInfo(other.path()).rootPath() == QStorageInfo(tree.root()).rootPath())
        QSKIP("no second volume here");
    const QByteArray content = bigContent();
    const QString from = tree.file(QStringLiteral("big.bin"), content);
    LocalFileSystem fs;
    int blocks = 0;
    fs.setStopCheck([&] { return ++blocks == 2; });
    QVERIFY(movePath(fs, from, other.filePath(QStringLiteral("big.bin"))) != Acted::Done);
    QCOMPARE(tree.read(QStringLiteral("big.bin")), content);
    // Hidden entries are listed too, so a leftover part file would make this fail.
    QVERIFY(QDir(other.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    // Clearing the check and retrying shows that the stopped attempt left nothing that blocks a
    // full move.
    fs.setStopCheck({});
    QCOMPARE(movePath(fs, from, other.filePath(QStringLiteral("big.bin"))), Acted::Done);
    QCOMPARE(QFileInfo(other.filePath(QStringLiteral("big.bin"))).size(), content.size());
}

// Generates a main that runs the tests under a QCoreApplication. The moc include below supplies
// the Q_OBJECT code for the class declared in this file.
QTEST_GUILESS_MAIN(MoveByCopyTest)
#include "tst_movebycopy.moc"
