/*
 * Builds two small dialogs, one with the version, a mail link and a word of thanks, the other with
 * a fixed help text. Each window works in two steps: buildControls creates the widgets under
 * object names, and loadStep finds them by those names and fills them, so the controls must exist
 * before loading and a name must change in both places. Both hand their text pane to
 * fitPaneToItsLines once the text is in it. A click on the mail link goes through openMailLink to
 * the platform layer, where a test hook can answer it.
 */
#include "about_help.h"

#include "platform/colours.h"
#include "platform/program_info.h"
#include "platform/ui.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kc::shell {

namespace {

// A label that reports clicks (the mail link).
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    // May stay empty: it is tested before each call.
    std::function<void()> onClick;

protected:
    // The label counts a click at the release, and only for the left button with the pointer still
    // inside the label. Someone who pressed by mistake can drag off the label and let go without
    // starting the mail program.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QLabel::mouseReleaseEvent(e);
        if (onClick && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            onClick();
    }
};

// The parent owns the line; the caller only has to place it in a layout.
QFrame* makeLine(QWidget* parent, const QString& name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Makes a pane without scroll bars large enough for each of its lines, unwrapped, in its
// font (never smaller than its design size): a larger desktop font never cuts it.
void fitPaneToItsLines(QPlainTextEdit* box)
{
    // Measures the text already in the pane, so the pane must be filled and have its final font
    // before the call.
    const QFontMetrics fm(box->font());
    // The margin is a fraction-capable number; rounding it up keeps the pane from coming out a
    // pixel short.
    const int margin = int(std::ceil(box->document()->documentMargin()));
    const int frame = 2 * box->frameWidth();
    int width = 0, height = 0;
    for (const QString& line : box->toPlainText().split(QLatin1Char('\n'))) {
        // A Chinese line may take its glyphs from a taller fallback face.
        const QRect used = fm.boundingRect(line.isEmpty() ? QStringLiteral("国") : line);
        width = std::max(width, fm.horizontalAdvance(line));
        // The taller of the glyphs and the font's line spacing, plus one spare pixel: glyphs of 19
        // over a spacing of 17 count as 20.
        height += std::max(used.height(), fm.lineSpacing()) + 1;
    }
    // The cursor's pixel beside the widest line.
    box->setMinimumWidth(std::max(box->minimumWidth(), width + 2 * margin + frame + 2));
    // Three lines counted at 24 pixels, a margin of 4 and a frame of 1 need 72 + 8 + 2 = 82.
    const int need = height + 2 * margin + frame;
    // The maximum is raised first, because a pane with a fixed height has its maximum equal to its
    // minimum. With a fixed 70 and a need of 82 both limits end at 82; with a need of 60 both stay
    // at 70.
    if (box->maximumHeight() < need)
        box->setMaximumHeight(need);
    box->setMinimumHeight(std::max(box->minimumHeight(), need));
}

}  // namespace

// Shown in the label and used in the link, so the two cannot differ.
const QString FrmAbout::ContactAddress = QStringLiteral("support@kelvra.example");

FrmAbout::FrmAbout(QWidget* owner)
    : framework::FormWindow(owner, QStringLiteral("frmAbout"), QStringLiteral("关于 Kelvra公路测设软件"))
{
    // CustomizeWindowHint drops the default title bar buttons, so the title and the close button
    // have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSizeWindow(true);
}

QUrl FrmAbout::mailLink()
{
    // A new message to the contact address with the fixed subject and body. The address
    // is kept apart from the query so that no blank ends up inside it.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(ContactAddress);
    // The "&" separates the subject from the body, so neither text may contain one of its own.
    url.setQuery(QStringLiteral("subject=对Kelvra公路测设问题或建议 &body=本软件存在以下问题："));
    return url;
}

// The desktop's answer is dropped: if the request is refused, this window shows nothing.
void FrmAbout::openMailLink()
{
    platform::openWithDefaultProgram(mailLink());
}

void FrmAbout::buildControls(QWidget* host)
{
    auto* grid = new QGridLayout(host);
    auto* icon = new QLabel(host);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    grid->addWidget(icon, 0, 0, 7, 1, Qt::AlignTop);

    // The column has no parent until it joins the grid at the end, which is why each widget is
    // given host as its parent explicitly.
    auto* column = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Kelvra公路测设"), host);
    title->setObjectName(QStringLiteral("lblTitle"));
    column->addWidget(title);
    // Left empty here; loadStep writes the version into it.
    auto* version = new QLabel(host);
    version->setObjectName(QStringLiteral("lblVersion"));
    column->addWidget(version);
    column->addWidget(makeLine(host, QStringLiteral("Line1")));
    auto* mail = new ClickLabel(QStringLiteral("电子信箱：") + ContactAddress, host);
    mail->setObjectName(QStringLiteral("Label2"));
    platform::fixTextColour(mail, Qt::blue);
    mail->setCursor(Qt::PointingHandCursor);
    mail->onClick = [this] { openMailLink(); };
    column->addWidget(mail);
    auto* thanks = new QLabel(QStringLiteral("特别感谢以下朋友："), host);
    thanks->setObjectName(QStringLiteral("Label3"));
    column->addWidget(thanks);
    auto* box = new QPlainTextEdit(host);
    box->setObjectName(QStringLiteral("Text1"));
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sets minimum and maximum alike. This is the design height, which fitPaneToItsLines may raise
    // but does not lower.
    box->setFixedHeight(70);
    column->addWidget(box);
    column->addWidget(makeLine(host, QStringLiteral("Line2")));
    auto* notice1 = new QLabel(QStringLiteral("本软件的计算结果仅供参考，使用前请复核。"), host);
    notice1->setObjectName(QStringLiteral("lblDisclaimer"));
    column->addWidget(notice1);
    auto* notice2 = new QLabel(QStringLiteral("本软件可自由复制和使用。"), host);
    notice2->setObjectName(QStringLiteral("lblCopyright"));
    column->addWidget(notice2);
    auto* ok = new QPushButton(QStringLiteral("确定"), host);
    ok->setObjectName(QStringLiteral("cmdOK"));
    column->addWidget(ok, 0, Qt::AlignRight);
    grid->addLayout(column, 0, 1);
    connect(ok, &QPushButton::clicked, this, &framework::FormWindow::unload);
}

void FrmAbout::loadStep()
{
    setWindowTitle(QStringLiteral("关于 ") + QStringLiteral("Kelvra公路测设软件"));
    const platform::ProgramVersion v = platform::programVersion();
    // The label is looked up by the name buildControls gave it and used at once, so it must exist
    // by now. Version 3, 2, 1 reads "版本 ：V3.2.1".
    host()->findChild<QLabel*>(QStringLiteral("lblVersion"))
        ->setText(QStringLiteral("版本 ：V%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    auto* box = host()->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    box->setPlainText(QString());
    // The leading line break leaves the first line of the pane blank, so the pane is measured for
    // three lines.
    box->setPlainText(QStringLiteral("\n  感谢所有提出意见和建议的道路与桥梁工程师。\n  感谢参与测试并核对算例的同事们。"));
    fitPaneToItsLines(box);
}

FrmBzwjct::FrmBzwjct(QWidget* owner) : framework::FormWindow(owner, QStringLiteral("frmbzwjct"), QStringLiteral("帮助文件"))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSizeWindow(true);
}

// The heading comes first and each further line brings its own break in front, so the text does
// not end with a break. The empty entry makes a blank line before the closing thanks.
QString FrmBzwjct::helpText()
{
    QString t = QStringLiteral("   关于本软件的说明：");
    const QStringList lines = {
        QStringLiteral("1、单位：长度以米为单位；角度以度分秒为单位。"),
        QStringLiteral("2、输入：角度的输入，如23°25′36″应按23.2536输入。"),
        QStringLiteral("3、输出的角度也按以上的规定输出。"),
        QStringLiteral("4、本软件包括20多个小程序，主要是道路测量、试验和施工组织方面的"),
        QStringLiteral("5、每个小程序关闭后，相应的计算数据都输出到软件的主界面中") + QStringLiteral("，以便您的编辑。"),
        QStringLiteral("6、关于小程序中各个符号（字母）代表的含义，请您参照相应的测量或试验。施工组织的书籍。"),
        QStringLiteral("7、因这些小程序对专业技术人员来说，是经常碰到并熟知的，因此不再编制详细的帮助文件。"),
        QStringLiteral("8、在打印文件时，请在预览对话框中进行，以便知道页面情况。"),
        QString(),
        QStringLiteral("            谢谢各位的使用！ "),
    };
    for (const QString& line : lines)
        t += QStringLiteral("\r\n") + line;
    return t;
}

void FrmBzwjct::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    auto* box = new QPlainTextEdit(host);
    box->setObjectName(QStringLiteral("Text1"));
    box->setReadOnly(true);
    // Must follow setReadOnly, which puts interaction flags of its own in place; the keyboard
    // selection asked for here would be lost the other way round.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A lower limit only: with both scroll bars off, the pane has to grow to its text, which
    // loadStep sees to.
    box->setMinimumSize(640, 260);
    layout->addWidget(box);
    auto* close = new QPushButton(QStringLiteral("关闭"), host);
    close->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &framework::FormWindow::unload);
}

void FrmBzwjct::loadStep()
{
    QString text = helpText();
    // helpText separates its lines with "\r\n"; the pane is given plain "\n", the character
    // fitPaneToItsLines splits at.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* box = host()->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    box->setPlainText(text);
    fitPaneToItsLines(box);
}

}  // namespace kc::shell
