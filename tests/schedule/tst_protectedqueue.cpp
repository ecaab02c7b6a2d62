// A settings file can register a protected folder that the options dialog refuses: the queue
// refuses it too, with an error-log line, and queues nothing.
#include "schedule/Queuer.h"
#include "support/ContextFixture.h"

#include "platform/PathNames.h"

#include <QDir>
#include <QTest>

// Registers OperationCode with Qt's metatype system so that QTest::addColumn can carry it as a
// data column.
Q_DECLARE_METATYPE(kolvex::OperationCode)

using namespace kolvex;
using namespace kolvex::test;

class ProtectedQueueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void protectedFolderQueuesNothing_data();
    void protectedFolderQueuesNothing();
    void transferMayDeliverThere();
};

namespace {

// Builds an active registration with permissive filters: keywords and extensions "*", age "0" and
// a size of "1" KByte. The only reason left for the queue to refuse it is the folder under test.
// The source stays empty unless a transfer passes one.
Registration registration(const QString& folder, const QString& source = {}) {
    Registration r;
    r.folder = folder;
    r.source = source;
    r.subfolders = true;
    r.active = true;
    r.toTrash = true;
    r.size = QStringLiteral("1");
    r.unit = QStringLiteral("KByte");
    r.judgement = QStringLiteral("以上");
    r.keywords = QStringLiteral("*");
    r.extensions = QStringLiteral("*");
    r.days = QStringLiteral("0");
    return r;
}

}  // namespace

// Pairs each operation code with five folders. "/usr/../usr/" checks that a dotted path reaching a
// protected folder is refused like the plain one. The "<home>" and "<user>" placeholders are
// swapped for real paths in the test, because those paths are known only at run time.
void ProtectedQueueTest::protectedFolderQueuesNothing_data() {
    QTest::addColumn<OperationCode>("code");
    QTest::addColumn<QString>("folder");
    for (const OperationCode code : kAllOperationCodes) {
        const QString name = codeText(code);
        QTest::newRow(qPrintable(name + QStringLiteral(" /"))) << code << QStringLiteral("/");
        QTest::newRow(qPrintable(name + QStringLiteral(" /usr/../usr/"))) << code << QStringLiteral("/usr/../usr/");
        QTest::newRow(qPrintable(name + QStringLiteral(" /etc/"))) << code << QStringLiteral("/etc/");
        QTest::newRow(qPrintable(name + QStringLiteral(" home"))) << code << QStringLiteral("<home>");
        QTest::newRow(qPrintable(name + QStringLiteral(" user folder"))) << code << QStringLiteral("<user>");
    }
}

void ProtectedQueueTest::protectedFolderQueuesNothing() {
    QFETCH(OperationCode, code);
    QFETCH(QString, folder);
    ContextFixture f;
    if (folder == u"<home>")
        folder = withTrailingSlash(QDir::homePath());
    if (folder == u"<user>")
        folder = withTrailingSlash(f.userFolder);
    QueueModel queue;
    Queuer queuer(queue, f.context);
    // For a transfer, the protected folder goes in as the source and an ordinary folder of the
    // tree as the destination, since only a transfer's source is guarded.
    const bool transfer = code == OperationCode::TR;
    const QString elsewhere = withTrailingSlash(f.tree.folder(QStringLiteral("elsewhere")));
    f.settings[code].registrations = {transfer ? registration(elsewhere, folder) : registration(folder)};
    queuer.queueAllOf(code);
    QCOMPARE(queue.entries().size(), 0);
    // The refusal must leave exactly one error-log line, labelled S_SetSyoriList, as well as an
    // empty queue.
    QCOMPARE(f.errorLabels(), QStringList{QStringLiteral("S_SetSyoriList")});
}

// A transfer may bring files into the home folder; only its source is guarded.
void ProtectedQueueTest::transferMayDeliverThere() {
    ContextFixture f;
    QueueModel queue;
    Queuer queuer(queue, f.context);
    const QString source = withTrailingSlash(f.tree.folder(QStringLiteral("in")));
    // Here the home folder is the destination and the source is an existing ordinary folder, so
    // the registration must queue one entry with no error-log line.
    f.settings[OperationCode::TR].registrations = {registration(withTrailingSlash(QDir::homePath()), source)};
    queuer.queueAllOf(OperationCode::TR);
    QCOMPARE(queue.entries().size(), 1);
    QVERIFY(f.errorLabels().isEmpty());
}

QTEST_GUILESS_MAIN(ProtectedQueueTest)
#include "tst_protectedqueue.moc"
