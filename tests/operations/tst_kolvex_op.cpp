/*
 * Runs the command-line tool as a separate process and checks what it prints, the code it exits
 * with and what it leaves on disk. Each test builds files in a TempTree and passes their paths as
 * arguments. It then compares the tab-separated rows on standard output and the tree afterwards.
 * The dry-run checks walk the tree with lstat, so links are never followed, and record mode, size,
 * nanosecond modification time and a hash of the content or the link's target for every entry
 * before and after the run. Some tests point HOME and XDG_DATA_HOME at folders inside the tree
 * before starting the tool.
 */
#include "support/TempTree.h"

#include <QCryptographicHash>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kolvex::test;

// The command-line tool, run as a separate program.
class KolvexOpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wrongArgumentsGiveUsage_data();
    void wrongArgumentsGiveUsage();
    void dryRunReportsWithoutTouching();
    void dryRunLeavesEveryByteAsItWas_data();
    void dryRunLeavesEveryByteAsItWas();
    void realRunWithOptions();
    void folderNamedInBytes();
    void stagingOperationsRunDry_data();
    void stagingOperationsRunDry();
    void runsBlacklistAndTransfer();
    void listsAndUndoesJournaledRuns();
    void refusesProtectedFolders();

private:
    // Exit code plus standard output and standard error, both decoded as UTF-8.
    struct Result {
        int exitCode;
        QString out;
        QString err;
    };
    // An empty environment leaves the child with the test's own environment, because run only sets
    // one when it is not empty.
    static Result run(const QStringList& arguments, const QProcessEnvironment& environment = {});
};

namespace {

// Every entry below the folder, links not followed: its raw relative name, kind, permissions,
// size, modification time to the nanosecond, and a hash of its content or its link's target.
void snapshot(const QByteArray& folder, const QByteArray& relative, QMap<QByteArray, QByteArray>& entries) {
    // A folder that cannot be opened adds no entries rather than failing, so a missing folder
    // compares equal to an empty one.
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    // Names are gathered and the handle is closed before any recursion, so at most one directory
    // handle is open at a time however deep the tree goes.
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(dir))
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            names.append(entry->d_name);
    ::closedir(dir);
    for (const QByteArray& name : std::as_const(names)) {
        const QByteArray path = folder + '/' + name;
        const QByteArray key = relative + '/' + name;
        // lstat describes a link itself, never its target, so a link to "outside" is recorded as a
        // link and nothing beyond it is walked.
        struct stat st;
        if (::lstat(path.constData(), &st) != 0)
            continue;
        // The octal mode holds both the kind and the permission bits, e.g. "100400" for a regular
        // file only its owner may read. The nanosecond time catches a file rewritten with the same
        // bytes.
        QByteArray value = QByteArray::number(st.st_mode, 8) + ' ' + QByteArray::number(qint64(st.st_size)) + ' ' +
                           QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
                           QByteArray::number(qint64(st.st_mtim.tv_nsec));
        // A folder gets its own entry after its contents, with its mode and time, so creating or
        // deleting anything inside it changes the snapshot even when no child entry differs.
        if (S_ISDIR(st.st_mode)) {
            snapshot(path, key, entries);
        } else if (S_ISLNK(st.st_mode)) {
            // For a link st_size is the length of its target, and the buffer is one byte larger. A
            // failed readlink returns -1, which is clamped to 0 and leaves an empty target instead
            // of a negative truncate.
            QByteArray target(st.st_size + 1, '\0');
            target.truncate(qMax<ssize_t>(0, ::readlink(path.constData(), target.data(), size_t(target.size()))));
            value += ' ' + target;
        } else {
            QFile file;
            // The file is opened by its raw bytes with open and handed to QFile, which then owns
            // and closes the descriptor, so names that are not valid UTF-8 are read too. If
            // opening fails, the entry keeps only its metadata.
            const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
                value += ' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        }
        entries.insert(key, value);
    }
}

// The root's relative part is empty, so every key starts with a slash, e.g. "/in/a.txt".
QMap<QByteArray, QByteArray> snapshot(const TempTree& tree) {
    QMap<QByteArray, QByteArray> entries;
    snapshot(tree.rawPath({}), {}, entries);
    return entries;
}

}  // namespace

// waitForFinished uses Qt's default timeout of 30 seconds. The tool's path comes from the
// KOLVEX_OP_PATH macro.
KolvexOpTest::Result KolvexOpTest::run(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KOLVEX_OP_PATH), arguments);
    process.waitForFinished();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Each row is a command line the tool must reject: no arguments, an unknown code, SZ with too few
// arguments, WF with one too many, an unknown option, and --user-folder with no value after it.
void KolvexOpTest::wrongArgumentsGiveUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown code") << QStringList{QStringLiteral("XX"), QStringLiteral("/tmp"), QStringLiteral("0")};
    QTest::newRow("too few") << QStringList{QStringLiteral("SZ"), QStringLiteral("/tmp"), QStringLiteral("1")};
    QTest::newRow("too many") << QStringList{QStringLiteral("WF"), QStringLiteral("/tmp"), QStringLiteral("0"),
                                             QStringLiteral("1")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast"), QStringLiteral("WF"),
                                                   QStringLiteral("/tmp"), QStringLiteral("0")};
    QTest::newRow("user folder without value") << QStringList{QStringLiteral("WF"), QStringLiteral("/tmp"),
                                                              QStringLiteral("0"), QStringLiteral("--user-folder")};
}

// A rejection must leave standard output empty, so nothing in it could be read as a row.
void KolvexOpTest::wrongArgumentsGiveUsage() {
    QFETCH(QStringList, arguments);
    const Result result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.err.startsWith(QStringLiteral("usage: kolvex-op")));
    QVERIFY(result.out.isEmpty());
}

// a and b hold the same bytes and b is a day newer, so b is the one reported. Each row is the
// operation name, the message, a path, and 1 for an item row or 0 for the closing summary. After
// the dry run both files are still there.
void KolvexOpTest::dryRunReportsWithoutTouching() {
    TempTree tree;
    tree.file(QStringLiteral("in/a"), "same", QDateTime(QDate(2007, 1, 1), QTime(0, 0)));
    tree.file(QStringLiteral("in/b"), "same", QDateTime(QDate(2007, 1, 2), QTime(0, 0)));
    const QString folder = tree.path(QStringLiteral("in")) + u'/';
    const Result result = run(
        {QStringLiteral("--dry-run"), QStringLiteral("--detail"), QStringLiteral("WF"), folder, QStringLiteral("0")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("重複ファイル削除\t　bを削除しました。\t%1b\t1\n"
                                        "重複ファイル削除\t1件のファイルを削除しました。\t%1\t0\n")
                             .arg(folder));
    QCOMPARE(tree.names(QStringLiteral("in")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// The row helper puts --user-folder USER --detail before every command line. The reported text
// proves the real run would have had something to change, so an unchanged tree is not merely a run
// that matched nothing.
void KolvexOpTest::dryRunLeavesEveryByteAsItWas_data() {
    QTest::addColumn<QStringList>("arguments");  // after --dry-run; IN, OUT and USER stand for the folders
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reported");  // a text the rows hold: there was something to change
    const QString deleted = QStringLiteral("を削除しました。");
    // The helper returns the QTestData so that the exit code and reported text can be chained onto
    // the same row.
    const auto row = [](const char* name, const QStringList& arguments) -> QTestData& {
        return QTest::newRow(name) << QStringList{QStringLiteral("--user-folder"), QStringLiteral("USER"),
                                                  QStringLiteral("--detail")} +
                                          arguments;
    };
    const QString in = QStringLiteral("IN");
    // WF with flag 1 reports b.txt, the newer copy of a.txt.
    row("WF", {QStringLiteral("WF"), in, QStringLiteral("1")}) << 0 << QStringLiteral("b.txt") + deleted;
    row("FF", {QStringLiteral("FF"), in, QStringLiteral("0")}) << 0 << QStringLiteral("pack.zip") + deleted;
    row("EM", {QStringLiteral("EM"), in, QStringLiteral("0")}) << 0 << QStringLiteral("empty") + deleted;
    row("EX", {QStringLiteral("EX"), in, QStringLiteral("1")}) << 0 << QStringLiteral("data.bin") + deleted;
    // With 1 KByte, only big.txt qualifies: it holds 2000 bytes, while every other file holds a
    // few.
    row("SZ", {QStringLiteral("SZ"), in, QStringLiteral("1"), QStringLiteral("KByte"), QStringLiteral("以上"),
               QStringLiteral("0")})
        << 0 << QStringLiteral("big.txt") + deleted;
    // ro.txt is expected in the report even though only its owner may read it. The variant with
    // flag 1 reports old.log.
    row("PK", {QStringLiteral("PK"), in, QStringLiteral("0"), QStringLiteral("0")})
        << 0 << QStringLiteral("ro.txt") + deleted;
    row("PK to the trash", {QStringLiteral("PK"), in, QStringLiteral("1"), QStringLiteral("0")})
        << 0 << QStringLiteral("old.log") + deleted;
    // Their staging folders, and TR's destination, exist in memory only.
    row("BL", {QStringLiteral("BL"), in, QStringLiteral("0")}) << 0 << QStringLiteral("junk.txt") + deleted;
    // TR takes the destination OUT first, then IN, the keyword and "*". OUT is never created in
    // the tree, and the unchanged snapshot proves the dry run does not create it.
    row("TR", {QStringLiteral("TR"), QStringLiteral("OUT"), in, QStringLiteral("junk"), QStringLiteral("*")})
        << 0 << QStringLiteral("junk.txtを転送しました。");
}

// Every operation the tool runs dry, on a tree that a real run would change in many ways: not
// one name, byte, permission or time changes, and nothing reaches the trash.
void KolvexOpTest::dryRunLeavesEveryByteAsItWas() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, reported);
    TempTree tree;
    const QDateTime old(QDate(2007, 1, 1), QTime(0, 0));
    tree.file(QStringLiteral("user/Type.txt"), "txt\r\n");
    tree.file(QStringLiteral("user/Del.txt"), "junk\r\n");
    tree.file(QStringLiteral("in/a.txt"), "duplicate", old);
    tree.file(QStringLiteral("in/b.txt"), "duplicate", old.addDays(1));
    tree.file(QStringLiteral("in/pack.zip"), "zip", old);
    tree.file(QStringLiteral("in/pack/inner.txt"), "inner", old);
    tree.folder(QStringLiteral("in/empty"));
    tree.file(QStringLiteral("in/data.bin"), "bin", old);
    tree.file(QStringLiteral("in/junk.txt"), "junk", old);
    tree.file(QStringLiteral("in/junkdir/x.txt"), "x", old);
    tree.file(QStringLiteral("in/big.txt"), QByteArray(2000, 'b'), old);
    tree.file(QStringLiteral("in/old.log"), "log", old);
    // The path returned by tree.file is made readable by its owner only, so its mode appears as
    // 0400 in the snapshot.
    QFile::setPermissions(tree.file(QStringLiteral("in/ro.txt"), "ro", old), QFileDevice::ReadOwner);
    tree.file(QStringLiteral("outside/target"), "keep", old);
    // The snapshot records the link's target text, and outside/target is itself in the snapshot,
    // so a run that followed the link would be seen.
    tree.symlink(QStringLiteral("in/link"), tree.path(QStringLiteral("outside/target")));
    // This name holds the byte 0xff, which is not valid UTF-8.
    QVERIFY(tree.rawFile("in/x\xff.tmp", "raw"));
    tree.file(QStringLiteral("in/sub/deep/file.txt"), "deep", old);
    tree.folder(QStringLiteral("home"));
    // IN is replaced by a path that ends in a slash, as the tool's folder arguments do elsewhere.
    arguments.replaceInStrings(QStringLiteral("IN"), tree.path(QStringLiteral("in/")));
    arguments.replaceInStrings(QStringLiteral("OUT"), tree.path(QStringLiteral("out/")));
    arguments.replaceInStrings(QStringLiteral("USER"), tree.path(QStringLiteral("user")));
    // HOME and XDG_DATA_HOME point inside the tree, so anything the run put in a trash would show
    // up in the snapshot.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), tree.path(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), tree.path(QStringLiteral("home/data")));

    const auto before = snapshot(tree);
    const Result result = run(QStringList{QStringLiteral("--dry-run")} + arguments, environment);
    QCOMPARE(result.exitCode, exitCode);
    // Comparing the maps compares keys and values, so any added, removed or altered entry fails
    // here.
    QCOMPARE(snapshot(tree), before);
    QVERIFY2(result.out.contains(reported), qPrintable(result.out));
}

void KolvexOpTest::realRunWithOptions() {
    TempTree tree;
    tree.file(QStringLiteral("user/Type.txt"), "txt\r\n");
    tree.file(QStringLiteral("in/a.txt"));
    tree.file(QStringLiteral("in/b.bin"));
    const QString folder = tree.path(QStringLiteral("in"));
    Result result = run({QStringLiteral("EX"), folder, QStringLiteral("0"), QStringLiteral("--user-folder"),
                         tree.path(QStringLiteral("user")), QStringLiteral("--deleted-only")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out,
             QStringLiteral("登録外拡張子ファイル削除\t1件のファイルを削除しました。\t%1\t0\n").arg(folder));
    QCOMPARE(tree.names(QStringLiteral("in")), QStringList{QStringLiteral("a.txt")});
    result = run({QStringLiteral("--deleted-only"), QStringLiteral("SZ"), folder, QStringLiteral("1"),
                  QStringLiteral("KByte"), QStringLiteral("以上"), QStringLiteral("0")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QString());
}

// The folder argument is bytes like any file name; the rows show them readably.
void KolvexOpTest::folderNamedInBytes() {
    TempTree tree;
    QVERIFY(tree.rawFolder("in\xff"));
    QVERIFY(tree.rawFile("in\xff/a", "x"));
    QProcess process;
    // A shell hands the raw byte over, which a QString argument cannot carry.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --detail PK \"$1$(printf '\\377')\" 0 0"),
                   QStringLiteral(KOLVEX_OP_PATH), tree.path(QStringLiteral("in"))});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    // PK removed a from the folder whose name holds the raw byte.
    QVERIFY(tree.rawNames("in\xff").isEmpty());
    // The expected folder ends in U+FFFD, which is what fromUtf8 turns the byte 0xff into.
    const QString folder = tree.path(QStringLiteral("in")) + QChar(0xFFFD);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
             QStringLiteral("一括削除\t　aを削除しました。\t%1/a\t1\n一括削除\t1件のファイルを削除しました。\t%1\t0\n")
                 .arg(folder));
}

// IN, OUT and USER in arguments and expected texts are swapped for the tree's paths by place.
// Items rows carry the path, size, modification time, the rule that matched and the destination.
void KolvexOpTest::stagingOperationsRunDry_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("items");
    QTest::newRow("BL") << QStringList{QStringLiteral("BL"), QStringLiteral("IN/"), QStringLiteral("0")}
                        << QStringLiteral(
                               "ブラックリストファイル削除\t　a.txtを削除しました。\tUSER/temp/a.txt\t1\n"
                               "ブラックリストファイル削除\t1件のファイルを削除しました。\tIN/\t0\n")
                        << QStringLiteral(
                               "ブラックリストファイル削除\t削除\tIN/a.txt\t3\t2007/01/02 03:04:05\t"
                               "キーワード a\t\n");
    QTest::newRow("TR") << QStringList{QStringLiteral("TR"), QStringLiteral("OUT/"), QStringLiteral("IN/"),
                                       QStringLiteral("a"), QStringLiteral("txt")}
                        << QStringLiteral(
                               "ファイル転送\t　a.txtを転送しました。\tOUT/a.txt\t1\n"
                               "ファイル転送\t1件のファイルを転送しました。\tOUT/\t0\n")
                        << QStringLiteral(
                               "ファイル転送\t転送\tIN/a.txt\t3\t2007/01/02 03:04:05\t"
                               "キーワード a、拡張子 txt\tOUT/a.txt\n");
}

// BL and TR run dry like the others: their rows are a real run's, from a staging folder that
// exists only in memory, and the items are the ones a preview lists.
void KolvexOpTest::stagingOperationsRunDry() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, rows);
    QFETCH(QString, items);
    TempTree tree;
    tree.file(QStringLiteral("user/Del.txt"), "a\r\n");
    // The size of 3 and the modification time in the expected items rows come from this file.
    tree.file(QStringLiteral("in/a.txt"), "abc", QDateTime(QDate(2007, 1, 2), QTime(3, 4, 5)));
    const auto place = [&tree](QString text) {
        return text.replace(QStringLiteral("IN"), tree.path(QStringLiteral("in")))
            .replace(QStringLiteral("OUT"), tree.path(QStringLiteral("out")))
            .replace(QStringLiteral("USER"), tree.path(QStringLiteral("user")));
    };
    for (QString& argument : arguments) argument = place(argument);
    const QStringList common{QStringLiteral("--user-folder"), tree.path(QStringLiteral("user"))};

    // The dry run's BL row names a file under USER/temp, yet the names checked below show that no
    // temp folder appears.
    Result result = run(common + QStringList{QStringLiteral("--dry-run"), QStringLiteral("--detail")} + arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, place(rows));
    // --items is given without --dry-run, and the checks below show it still leaves the tree as it
    // was.
    result = run(common + QStringList{QStringLiteral("--items")} + arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, place(items));

    // Only in and user remain at the top, so neither out nor any staging folder was created.
    QCOMPARE(tree.names(), (QStringList{QStringLiteral("in"), QStringLiteral("user")}));
    QCOMPARE(tree.names(QStringLiteral("in")), QStringList{QStringLiteral("a.txt")});
    QCOMPARE(tree.names(QStringLiteral("user")), QStringList{QStringLiteral("Del.txt")});
}

void KolvexOpTest::runsBlacklistAndTransfer() {
    TempTree tree;
    tree.file(QStringLiteral("user/Del.txt"), "junk\r\n");
    tree.file(QStringLiteral("in/junk.txt"));
    tree.file(QStringLiteral("in/report.xls"));
    const QString in = tree.path(QStringLiteral("in")) + u'/';
    const QString out = tree.path(QStringLiteral("out")) + u'/';
    const QString user = tree.path(QStringLiteral("user"));
    // A real BL run: the detail row shows junk.txt now under the user folder's temp folder, while
    // report.xls stays.
    Result result = run({QStringLiteral("--user-folder"), user, QStringLiteral("--detail"), QStringLiteral("BL"), in,
                         QStringLiteral("0")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("ブラックリストファイル削除\t　junk.txtを削除しました。\t%1/temp/junk.txt\t1\n"
                                        "ブラックリストファイル削除\t1件のファイルを削除しました。\t%2\t0\n")
                             .arg(user, in));
    // The TR run moves report.xls into out, which the tree never made. With junk.txt already gone,
    // in ends up empty.
    result = run({QStringLiteral("--user-folder"), user, QStringLiteral("TR"), out, in, QStringLiteral("report"),
                  QStringLiteral("xls")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("ファイル転送\t1件のファイルを転送しました。\t%1\t0\n").arg(out));
    QVERIFY(tree.names(QStringLiteral("in")).isEmpty());
    QCOMPARE(tree.names(QStringLiteral("out")), QStringList{QStringLiteral("report.xls")});
}

// A run to the trash is in the journal; --undo last brings it back and prints its rows.
void KolvexOpTest::listsAndUndoesJournaledRuns() {
    TempTree tree;
    const QString in = tree.folder(QStringLiteral("in"));
    const QString user = tree.folder(QStringLiteral("user"));
    tree.file(QStringLiteral("in/old.log"), "old");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), tree.folder(QStringLiteral("home")));
    // With XDG_DATA_HOME removed, the XDG base-directory rules place the data folder under HOME,
    // which points inside the tree.
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    const QStringList userFolder{QStringLiteral("--user-folder"), user};
    QCOMPARE(run(userFolder + QStringList{QStringLiteral("PK"), in + u'/', QStringLiteral("1"), QStringLiteral("0")},
                 environment)
                 .exitCode,
             0);
    QVERIFY(tree.names(QStringLiteral("in")).isEmpty());

    const Result listed = run(userFolder + QStringList{QStringLiteral("--journal")}, environment);
    QCOMPARE(listed.exitCode, 0);
    // One journaled run gives one line of six tab-separated fields. The first two are not
    // compared. The rest are the code, the folder without its trailing slash, the trash flag and a
    // final 1.
    const QStringList fields = listed.out.trimmed().split(u'\t');
    QCOMPARE(fields.size(), 6);
    QCOMPARE(fields.mid(2), QStringList({QStringLiteral("PK"), in, QStringLiteral("1"), QStringLiteral("1")}));

    const Result undone =
        run(userFolder + QStringList{QStringLiteral("--detail"), QStringLiteral("--undo"), QStringLiteral("last")},
            environment);
    QCOMPARE(undone.exitCode, 0);
    QCOMPARE(undone.out, QStringLiteral("元に戻す\t　old.logを元に戻しました。\t%1/old.log\t1\n"
                                        "元に戻す\t1件の項目を元に戻しました。\t%1\t0\n")
                             .arg(in));
    QCOMPARE(tree.read(QStringLiteral("in/old.log")), QByteArray("old"));
    // The journal holds a single run, so asking to undo entry 99 is rejected with exit code 2.
    QCOMPARE(run(userFolder + QStringList{QStringLiteral("--undo"), QStringLiteral("99")}, environment).exitCode, 2);
}

// The user folder itself is protected: a deleting run there is refused before it starts.
void KolvexOpTest::refusesProtectedFolders() {
    // a.txt and b.txt are duplicates that WF would act on anywhere else, so the refusal is what
    // keeps both of them.
    TempTree tree;
    const QString user = tree.folder(QStringLiteral("user"));
    tree.file(QStringLiteral("user/a.txt"), "same");
    tree.file(QStringLiteral("user/b.txt"), "same");
    const Result refused =
        run({QStringLiteral("--user-folder"), user, QStringLiteral("WF"), user + u'/', QStringLiteral("0")});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY(refused.err.contains(QStringLiteral("protected")));
    QCOMPARE(tree.names(QStringLiteral("user")), QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
}

QTEST_GUILESS_MAIN(KolvexOpTest)
#include "tst_kolvex_op.moc"
