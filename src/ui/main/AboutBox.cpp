#include "ui/main/AboutBox.h"

#include "platform/DesktopLauncher.h"
#include "platform/Translation.h"
#include "ui/common/Icons.h"
#include "ui/common/JapaneseFont.h"
#include "ui/main/ProgramVersion.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace kolvex {

namespace {

// The folder line's least width: room for a usual path, whose middle gives way beyond it.
constexpr int kFolderLineWidth = 390;

}  // namespace

AboutBox::AboutBox(DesktopLauncher& launcher, const QUrl& webPage, const QString& userFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_launcher(launcher),
      m_webPage(webPage),
      m_title(new QLabel(aboutTitle(), this)),
      m_link(new QLabel(this)),
      m_folder(new QLabel(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("frmVer"));
    setWindowTitle(QCoreApplication::translate("MainWindow", "バージョン情報"));
    setFont(gothicFont());
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(kolvexPixmap(QStringLiteral("Kolvex"), 32));
    image->setFixedSize(32, 32);

    m_title->setObjectName(QStringLiteral("lblTitle"));
    auto* notice =
        new QLabel(QCoreApplication::translate("MainWindow", "© 2026 Kolvex プロジェクト　フリーソフトウェア"), this);
    notice->setObjectName(QStringLiteral("lblCopy"));

    const QString address = m_webPage.toString();
    m_link->setObjectName(QStringLiteral("lblAdo"));
    m_link->setFont(proportionalGothicFont(9));
    m_link->setTextFormat(Qt::RichText);
    m_link->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%1</a>")
                        .arg(address.toHtmlEscaped()));
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_link->setCursor(Qt::PointingHandCursor);
    connect(m_link, &QLabel::linkActivated, this, [this] { openLink(); });
    m_link->setVisible(!m_webPage.isEmpty());  // a build that names no page shows no link

    // Where this account's settings and history live, so the user can find them.
    m_folder->setObjectName(QStringLiteral("lblFolder"));
    m_folder->setToolTip(userFolder);
    m_folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_folder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // the box keeps its size
    m_folder->setMinimumWidth(kFolderLineWidth);
    m_folderText = QCoreApplication::translate("MainWindow", "保存場所：%1").arg(userFolder);

    m_ok->setObjectName(QStringLiteral("btnEnd"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(5);
    grid->addWidget(image, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(m_title, 0, 1);
    grid->addWidget(notice, 1, 1);
    grid->addWidget(m_link, 2, 1);
    grid->addWidget(m_folder, 3, 1, 1, 2);
    grid->addWidget(m_ok, 0, 2, 2, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    // The box is as large as its texts need, and the user cannot resize it.
    setFixedSize(sizeHint().expandedTo(minimumSizeHint()));

    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

QString AboutBox::titleText() const {
    return m_title->text();
}

QString AboutBox::userFolderText() const {
    return m_folderText;
}

void AboutBox::openLink() {
    if (!m_webPage.isEmpty())
        m_launcher.open(m_webPage);
    // Enter closes the box, also after the link was used.
    m_ok->setFocus(Qt::OtherFocusReason);
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_ok->setFocus(Qt::OtherFocusReason);
}

void AboutBox::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A long path gives up its middle rather than the box's size.
    m_folder->setText(m_folder->fontMetrics().elidedText(m_folderText, Qt::ElideMiddle, m_folder->width()));
}

}  // namespace kolvex
