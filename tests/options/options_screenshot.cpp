// Opens the options dialog with a few sample registrations, shows its pages one after another
// and saves them side by side as one PNG (scripts/screenshot-options runs it under Xvfb). A
// second argument names a compiled translation to show the dialog in.
#include "OptionsFixture.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QTranslator>

using namespace kolvex;
using namespace kolvex::test;

namespace {

void addSamples(Settings& settings) {
    OperationSettings& wf = settings[OperationCode::WF];
    wf.PATH = QStringLiteral("/home/user/ダウンロード/\t/srv/share/写真/");
    wf.PRO = QStringLiteral("0\t1");
    wf.TIME = QStringLiteral("30\t5");
    wf.INT = QStringLiteral("60\t120");
    wf.SUB = QStringLiteral("1\t0");
    wf.TRANS = QStringLiteral("1\t0");
    OperationSettings& sz = settings[OperationCode::SZ];
    sz.PATH = QStringLiteral("/var/tmp/");
    sz.PRO = sz.SUB = QStringLiteral("0");
    sz.TIME = QStringLiteral("15");
    sz.INT = QStringLiteral("30");
    sz.SIZE = QStringLiteral("700");
    sz.UNI = QStringLiteral("MByte");
    sz.JUB = QStringLiteral("以上");
    sz.TRANS = QStringLiteral("1");
    OperationSettings& tr = settings[OperationCode::TR];
    tr.MTPATH = QStringLiteral("/home/user/ダウンロード/");
    tr.SKPATH = QStringLiteral("/home/user/文書/請求書/");
    tr.PRO = QStringLiteral("0");
    tr.TIME = QStringLiteral("00");
    tr.INT = QStringLiteral("10");
    tr.KEY = QStringLiteral("請求書,invoice-2026");
    tr.TYPE = QStringLiteral("pdf");
    settings.system.subfolderDepth = qint64(0);
    settings.system.closeToTray = true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString output = app.arguments().value(1, QStringLiteral("options-dialog.png"));
    QTranslator translation;
    const QString translationFile = app.arguments().value(2);
    if (!translationFile.isEmpty() &&
        !(translation.load(translationFile) && QCoreApplication::installTranslator(&translation)))
        return 1;
    OptionsFixture f;
    addSamples(f.settings);
    OptionsDialog& dialog = f.open();
    dialog.show();
    QList<QImage> shots;
    f.child<QTreeWidget>(QStringLiteral("Tree"))->expandAll();
    // 全般, 重複ファイル削除 with a row loaded, サイズ, 転送, 一括削除, the transfer description.
    const QList<int> pages = {1, 4, 16, 18, 20, 17};
    for (int node : pages) {
        f.showNode(node);
        if (node == 4)
            f.clickRow(0);
        QApplication::processEvents();
        shots.append(dialog.grab().toImage());
    }
    const QSize cell = shots.first().size();
    QImage sheet(cell.width() * 2 + 10, (cell.height() + 10) * 3, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < shots.size(); ++i)
        painter.drawImage((i % 2) * (cell.width() + 10), (i / 2) * (cell.height() + 10), shots[i]);
    painter.end();
    return sheet.save(output) ? 0 : 1;
}
