// 追加 and 更新 refuse a registration that would delete in, or transfer out of, a protected folder.
#include "OptionsFixture.h"

#include "platform/PathNames.h"

#include <QDir>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

class ProtectedFoldersDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refused_data();
    void refused();
    void folderBelowIsAccepted();
};

namespace {

const int kWF = 4, kTR = 18, kPK = 20;  // creation orders of the registration nodes

// The dialog over the fixture's files, with the fixture's folder as Kolvex's user folder.
struct Fixture : OptionsFixture {
    // Declared in the derived struct, it is initialized after the OptionsFixture base, so the
    // members it refers to already exist; it shares the fixture's prompter, so warnings land in
    // f.prompter.
    AppContext withUserFolder{fileSystem, clock, prompter, launcher, errorLog, ini, settings, QString(), tree.root()};

    void openDialog() {
        // Used instead of the fixture's own opening so the dialog gets the context with the user
        // folder set.
        dialog = std::make_unique<OptionsDialog>(withUserFolder, [](bool) {});
    }
    // Fills a registration of the node on the folder (TR: from the folder) and clicks the button.
    void registerOn(int node, const QString& folder, int button) {
        showNode(node);
        QVariantMap fields{{QStringLiteral("comSyori"), QStringLiteral("する")},
                           {QStringLiteral("txtTime0"), QStringLiteral("1")},
                           {QStringLiteral("txtTime1"), QStringLiteral("1")}};
        // For TR the folder is the source and the destination is a folder inside the tree, so only
        // the source can be the protected one.
        if (node == kTR) {
            fields.insert(QStringLiteral("txtPath0"), folder);
            fields.insert(QStringLiteral("txtPath1"), withTrailingSlash(tree.folder(QStringLiteral("out"))));
        } else {
            fields.insert(QStringLiteral("txtPath1"), folder);
        }
        fill(fields);
        // this-> is needed because the parameter named button hides the fixture's button method.
        this->button(button)->click();
    }
};

}  // namespace

void ProtectedFoldersDialogTest::refused_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("folder");
    // /usr/../usr/ checks that an unnormalized spelling of a protected folder is still refused;
    // <home> and <user> are resolved in refused, since they depend on the run.
    const QStringList folders{
        QStringLiteral("/"),      QStringLiteral("/usr/"), QStringLiteral("/etc/"),   QStringLiteral("/bin/"),
        QStringLiteral("/boot/"), QStringLiteral("/lib/"), QStringLiteral("/lib64/"), QStringLiteral("/opt/"),
        QStringLiteral("/sbin/"), QStringLiteral("/var/"), QStringLiteral("/srv/"),   QStringLiteral("/proc/"),
        QStringLiteral("/sys/"),  QStringLiteral("/dev/"), QStringLiteral("/run/"),   QStringLiteral("/usr/../usr/"),
        QStringLiteral("<home>"), QStringLiteral("<user>")};
    // 18 folders for each of 3 nodes make 54 rows, each named by node number and folder.
    for (const int node : {kWF, kPK, kTR})
        for (const QString& folder : folders)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(node).arg(folder))) << node << folder;
}

void ProtectedFoldersDialogTest::refused() {
    QFETCH(int, node);
    QFETCH(QString, folder);
    Fixture f;
    if (folder == u"<home>")
        folder = withTrailingSlash(QDir::homePath());
    if (folder == u"<user>")
        folder = f.tree.rootSlash();
    f.openDialog();
    for (const int button : {0, 1}) {  // 追加, 更新
        // Cleared per button so each of 追加 and 更新 must give exactly one warning of its own.
        f.prompter.shown.clear();
        f.registerOn(node, folder, button);
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown[0].kind, QStringLiteral("warn"));
        QVERIFY(f.prompter.shown[0].text.startsWith(folder + QStringLiteral(" は保護されたフォルダのため、")));
        // Focus returns to the field holding the refused folder: the source field on TR, the
        // folder field elsewhere.
        QCOMPARE(f.dialog->focusWidget(),
                 f.child(node == kTR ? QStringLiteral("txtPath0") : QStringLiteral("txtPath1")));
    }
    QCOMPARE(f.list()->topLevelItemCount(), 0);
}

void ProtectedFoldersDialogTest::folderBelowIsAccepted() {
    Fixture f;
    f.openDialog();
    // A folder inside the user folder passes although the user folder itself is refused; likewise
    // a folder below home.
    f.registerOn(kWF, withTrailingSlash(f.tree.folder(QStringLiteral("data"))), 0);
    f.registerOn(kTR, withTrailingSlash(QDir::homePath()) + QStringLiteral("Downloads/"), 0);
    QVERIFY(f.prompter.shown.isEmpty());
    // Counted with the TR page shown, the last one registerOn opened.
    QCOMPARE(f.list()->topLevelItemCount(), 1);
}

QTEST_MAIN(ProtectedFoldersDialogTest)
#include "tst_protected_folders.moc"
