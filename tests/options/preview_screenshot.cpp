// Previews a duplicate-file registration of a sample photo folder from the options dialog and
// saves the preview window as a PNG (scripts/screenshot-preview runs it under Xvfb).
#include "OptionsFixture.h"

#include "ui/options/PreviewWindow.h"

#include <QApplication>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// Photos with copies of themselves, in the folder and in one folder per month below it.
void layOutPhotos(const TempTree& tree) {
    const QDateTime taken(QDate(2026, 8, 14), QTime(9, 30));
    const QStringList months = {QString(), QStringLiteral("2026-08/"), QStringLiteral("2026-09/")};
    int n = 10;
    for (const QString& month : months) {
        for (int i = 0; i < 4; ++i, ++n) {
            const QByteArray content(40000 + n * 1717, char('a' + n % 26));
            const QString name = QStringLiteral("写真/%1IMG_%2").arg(month).arg(n, 4, 10, QChar(u'0'));
            tree.file(name + QStringLiteral(".jpg"), content, taken.addDays(n));
            tree.file(name + (i % 2 ? QStringLiteral(" - コピー.jpg") : QStringLiteral(" (1).jpg")), content,
                      taken.addDays(n + 3));
        }
        tree.file(QStringLiteral("写真/%1memo.txt").arg(month), "memo", taken);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString output = app.arguments().value(1, QStringLiteral("preview-window.png"));
    OptionsFixture f;
    layOutPhotos(f.tree);
    OptionsDialog& dialog = f.open();
    dialog.show();
    f.showNode(4);  // 重複ファイル削除
    f.fill({{QStringLiteral("txtPath1"), f.tree.path(QStringLiteral("写真"))},
            {QStringLiteral("comSyori"), QStringLiteral("する")},
            {QStringLiteral("txtTime0"), QStringLiteral("30")},
            {QStringLiteral("txtTime1"), QStringLiteral("60")},
            {QStringLiteral("chkSub"), true}});
    f.child<QPushButton>(QStringLiteral("btnPreview"))->click();
    PreviewWindow* window = dialog.findChild<PreviewWindow*>();
    if (!window || !QTest::qWaitFor([window] { return !window->isRunning(); }, 20000))
        return 1;
    window->resize(1400, 400);
    window->raise();
    QApplication::processEvents();
    return window->grab().save(output) ? 0 : 1;
}
