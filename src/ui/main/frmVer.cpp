/*
 * Builds the fixed-size about dialog. Its size is given in twips and turned into pixels through
 * Twips for this dialog. The icon, title, notice, link and OK button are placed on a grid, and the
 * dialog is centred on its screen. The link label shows the web address, but a click on it goes
 * through openLink to the DesktopLauncher rather than opening a browser itself. linkAddress always
 * returns the compiled-in address, not the label's text.
 */
#include "ui/main/frmVer.h"

#include "platform/DesktopLauncher.h"
#include "ui/common/Icons.h"
#include "ui/common/JapaneseFont.h"
#include "ui/common/Twips.h"
#include "ui/main/ProgramVersion.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace kolvex {

namespace {

constexpr int kWidthTwips = 6720;
constexpr int kHeightTwips = 1545;

}  // namespace

frmVer::frmVer(DesktopLauncher& launcher, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_launcher(launcher),
      m_title(new QLabel(aboutTitle(), this)),
      m_link(new QLabel(this)) {
    setObjectName(QStringLiteral("frmVer"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFont(gothicFont());
    const Twips twips(*this);
    // The size is fixed, so the layout below has to fit inside it.
    setFixedSize(twips.toPixels(kWidthTwips), twips.toPixels(kHeightTwips));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(kolvexPixmap(QStringLiteral("Kolvex"), 32));
    image->setFixedSize(32, 32);

    m_title->setObjectName(QStringLiteral("lblTitle"));
    auto* notice = new QLabel(QStringLiteral("© 2026 Kolvex プロジェクト　フリーソフトウェア"), this);
    notice->setObjectName(QStringLiteral("lblCopy"));

    const QString address = QStringLiteral(KOLVEX_WEB_PAGE);
    m_link->setObjectName(QStringLiteral("lblAdo"));
    m_link->setFont(proportionalGothicFont(9));
    m_link->setTextFormat(Qt::RichText);
    // The escaped address fills both the href and the visible text, so both show the same string.
    m_link->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%1</a>")
                        .arg(address.toHtmlEscaped()));
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_link->setCursor(Qt::PointingHandCursor);
    // The URL the label reports is ignored; openLink uses linkAddress, which is the unescaped
    // address.
    connect(m_link, &QLabel::linkActivated, this, [this] { openLink(); });

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnEnd"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    // The icon spans rows 0 to 2 of column 0; the OK button sits at the top of column 2, and
    // column 1 takes any extra width.
    grid->addWidget(image, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(m_title, 0, 1);
    grid->addWidget(notice, 1, 1);
    grid->addWidget(m_link, 2, 1);
    grid->addWidget(ok, 0, 2, Qt::AlignTop);
    grid->setColumnStretch(1, 1);

    // Centring uses the dialog's rect at this point. Without a screen the dialog keeps its default
    // position.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

QString frmVer::titleText() const {
    // The title as the label shows it, which is aboutTitle as it was at construction.
    return m_title->text();
}

QString frmVer::linkAddress() const {
    // The macro itself, not the label's HTML, so escaping never reaches the launcher.
    return QStringLiteral(KOLVEX_WEB_PAGE);
}

void frmVer::openLink() {
    // Only a click on the link, or a direct call, opens the page.
    m_launcher.open(QUrl(linkAddress()));
}

}  // namespace kolvex
