/*
 * Builds the bridge program's about window and answers its links and buttons. buildControls
 * creates the widgets under object names and wires them up; loadStep then sets the title and fills
 * the version label, which it finds by name. Both mail links take the same path: a LinkLabel
 * reports the released button, the handler set on it decides whether that button counts, and the
 * link text from mailLink goes to the platform layer as a URL. The system-information button leads
 * only to a message box.
 */
#include "berel_about.h"

#include "framework/berel_program.h"
#include "platform/colours.h"
#include "platform/ui.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <functional>

namespace kc::shell {

namespace {

// A label that reports the release of a mouse button over it.
class LinkLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Receives the button that was released, so that each link can decide for itself which buttons
    // it obeys. It may stay empty.
    std::function<void(Qt::MouseButton)> onRelease;

protected:
    // Reports any button, but only if the pointer is still inside the label; dragging off before
    // letting go cancels the click.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QLabel::mouseReleaseEvent(e);
        if (onRelease && rect().contains(e->position().toPoint()))
            onRelease(e->button());
    }
};

// The body text shared by both mail links; only address and subject differ.
const QString MailBody = QStringLiteral("本软件存在以下问题：");

}  // namespace

const QString BerelAbout::ProgramName = QStringLiteral("Kelvra桥梁计算器");
// Filled by a function call while the program's static objects are being set up. The order between
// source files is not fixed at that time, so berelProgramTitle must not depend on a global object
// of another file.
const QString BerelAbout::ProgramTitle = framework::berelProgramTitle();
const QString BerelAbout::SysInfoUnavailable = QStringLiteral("此时系统信息不可用");
const QString BerelAbout::MailAddress = framework::berelMailAddress();
const QString BerelAbout::SupportAddress = QStringLiteral("support@kelvra.example");

BerelAbout::BerelAbout(QWidget* owner) : framework::FormWindow(owner, QStringLiteral("frmAbout"), QStringLiteral("关于 ") + ProgramName)
{
    // Esc must not close this window; the title bar's close button and the OK button remain.
    setEscCloses(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// Static and free of widgets, so the text can be had without opening the window: version 3, 2, 1
// gives "版本 3.2.1".
QString BerelAbout::versionLabel(const platform::ProgramVersion& version)
{
    return QStringLiteral("版本 %1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision);
}

QString BerelAbout::mailLink(const QString& address, const QString& subject)
{
    return QStringLiteral("mailto:") + address + QStringLiteral(" ?subject=") + subject + QStringLiteral(" &body=")
           + MailBody;
}

// The box has a single button, so its answer carries no choice and is dropped.
void BerelAbout::startSysInfo()
{
    platform::message(this, SysInfoUnavailable, ProgramTitle, platform::Icon::None, platform::Buttons::Ok);
}

void BerelAbout::openLabel2Link()
{
    // The shell's answer is not looked at: a failing link does nothing visible.
    platform::openWithDefaultProgram(QUrl(mailLink(MailAddress, QStringLiteral("对桥梁计算器问题或建议"))));
}

void BerelAbout::openDescriptionLink()
{
    platform::openWithDefaultProgram(QUrl(mailLink(SupportAddress, QStringLiteral("对桥梁计算器件问题或建议"))));
}

void BerelAbout::buildControls(QWidget* host)
{
    auto* grid = new QGridLayout(host);
    auto* icon = new QLabel(host);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    grid->addWidget(icon, 0, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    auto* title = new QLabel(ProgramName, host);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = title->font();
    // Scaled from the label's own font, so the title follows the desktop's font size. The
    // fractional size matters: 9 points become 13.5.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    column->addWidget(title);
    auto* version = new QLabel(host);
    version->setObjectName(QStringLiteral("lblVersion"));
    column->addWidget(version);

    // Makes a link label and appends it to the column at once, so the order of the calls is the
    // order on screen. The label does nothing until the caller sets its onRelease.
    auto link = [host, column](const QString& name, const QString& address) {
        auto* l = new LinkLabel(QStringLiteral("电子信箱：") + address, host);
        l->setObjectName(name);
        platform::fixTextColour(l, Qt::blue);
        l->setCursor(Qt::PointingHandCursor);
        column->addWidget(l);
        return l;
    };
    LinkLabel* mail = link(QStringLiteral("Label2"), MailAddress);
    mail->onRelease = [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            openLabel2Link();
    };
    LinkLabel* support = link(QStringLiteral("lblDescription"), SupportAddress);
    // The button is ignored on purpose of the rule for this link: a right or middle release opens
    // it too, unlike Label2 above.
    support->onRelease = [this](Qt::MouseButton) { openDescriptionLink(); };

    auto* line = new QFrame(host);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);
    auto* label1 = new QLabel(QStringLiteral("本软件用于桥梁结构的常规计算，计算结果仅供参考。"), host);
    label1->setObjectName(QStringLiteral("Label1"));
    column->addWidget(label1);
    auto* disclaimer = new QLabel(QStringLiteral("使用前请认真复核计算结果，本软件可自由复制和使用。"), host);
    disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    column->addWidget(disclaimer);
    grid->addLayout(column, 0, 1);

    auto* buttons = new QVBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("确定"), host);
    ok->setObjectName(QStringLiteral("cmdOK"));
    buttons->addWidget(ok);
    auto* sysInfo = new QPushButton(QStringLiteral("系统信息(&S)"), host);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    buttons->addWidget(sysInfo);
    // Takes up the spare height below the two buttons and so keeps them at the top.
    buttons->addStretch(1);
    grid->addLayout(buttons, 0, 2);

    connect(ok, &QPushButton::clicked, this, &framework::FormWindow::unload);
    connect(sysInfo, &QPushButton::clicked, this, &BerelAbout::startSysInfo);
}

// Needs the label made by buildControls, since the lookup result is used at once.
void BerelAbout::loadStep()
{
    setWindowTitle(QStringLiteral("关于 ") + ProgramName);
    host()->findChild<QLabel*>(QStringLiteral("lblVersion"))->setText(versionLabel(platform::programVersion()));
}

}  // namespace kc::shell
