/*
 * Holds the wording of the bridge program's help windows and shows it in a read-only box. The
 * notes of each method are written once and assembled either into the general help or into the
 * method's own window. createBridgeHelpWindow finds the window name in a table, gets the text from
 * bridgeHelpText and hands both to the constructor. buildControls then makes the box that loadStep
 * fills, so it has to run first.
 */
#include "framework/bridge_help.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace kc::framework {

namespace {

const QString Indent = QStringLiteral("    ");

QStringList eccentricNotes()
{
    return {
        QStringLiteral("本方法适用于横向连接可靠、宽跨比B/l≤0.5的桥梁，按修正偏心压力法计算横向分布系数。"),
        QStringLiteral("汽车荷载的横向分布系数已按《公路工程技术标准》（JTJ001-97）的规定进行了折减。"),
        QStringLiteral("计算结果请用户手算复核。"),
    };
}

QStringList jointNotes()
{
    return {
        QStringLiteral("本方法可计算空心板或T梁的横向分布系数。"),
        QStringLiteral("计算空心板时，上翼缘宽度即为板宽，翼缘悬臂长度和翼缘厚度均输入0。"),
        QStringLiteral("只需输入所选计算要求所需的数据，车道数不需输入。"),
    };
}

QStringList plateNotes()
{
    return {
        QStringLiteral("内插点数一般不必改动。"),
        QStringLiteral("抗弯惯矩JX、JY及抗扭惯矩之和JTX+JTY按《桥梁工程》教材所述的方法计算。"),
        QStringLiteral("其他数值按各标签的提示输入。"),
        QStringLiteral("“详细数据”复选框一般不必选中。"),
    };
}

// A section: its heading, then its notes numbered "1、", "2、", ...
QStringList numberedSection(const QString& heading, const QStringList& notes)
{
    QStringList lines{Indent + heading};
    // The number comes from the position in the list, so a note inserted in the middle renumbers
    // those after it. The texts themselves must carry no number.
    for (int i = 0; i < notes.size(); ++i)
        lines << Indent + Indent + QString::number(i + 1) + QStringLiteral("、") + notes[i];
    return lines;
}

QStringList plainNotes(const QStringList& notes)
{
    QStringList lines;
    for (const QString& n : notes)
        lines << Indent + n;
    return lines;
}

QStringList generalHelp()
{
    QStringList lines{Indent + QStringLiteral("本程序可分析实心板、空心板或T梁在荷载作用下的横向分布系数，并进行配筋设计。")};
    // Appending one QStringList to another adds its lines one by one, so the sections end up in a
    // single flat list.
    lines << numberedSection(QStringLiteral("一、偏心压力法："), eccentricNotes());
    lines << numberedSection(QStringLiteral("二、刚（铰）接梁法："), jointNotes());
    lines << numberedSection(QStringLiteral("三、比拟板法："), plateNotes());
    lines << Indent + QStringLiteral("每个计算程序都有各自的帮助；数据的保存和打印请在主程序中进行。");
    lines << QString();
    lines << Indent + Indent + Indent + QStringLiteral("谢谢您的使用！");
    return lines;
}

}  // namespace

QString bridgeHelpText(const QString& windowName)
{
    // The names compared here must match the table in createBridgeHelpWindow: a name present only
    // there would open a window without text, since the list stays empty. The frmbnbfh text keeps
    // its section heading, numbered 三 as in the general help, while the other two method texts are
    // notes without heading or numbers.
    QStringList lines;
    if (windowName == QLatin1String("frmqljsh"))
        lines = generalHelp();
    else if (windowName == QLatin1String("frmgjjbz"))
        lines = plainNotes(jointNotes());
    else if (windowName == QLatin1String("frmbnbfh"))
        lines = numberedSection(QStringLiteral("三、比拟板法："), plateNotes());
    else if (windowName == QLatin1String("frmpxyl"))
        lines = plainNotes(eccentricNotes());
    return lines.join(QStringLiteral("\r\n"));
}

BridgeHelpWindow* createBridgeHelpWindow(const QString& windowName, QWidget* owner)
{
    struct Entry {
        const char* name;
        const char16_t* caption;
        const char* closeButton;
    };
    // closeButton is the object name the close button receives, which is Command2 for the general
    // help and Command1 for the rest. The captions are UTF-16 literals because they hold Chinese;
    // the other two columns are plain ASCII.
    static const Entry entries[] = {
        {"frmqljsh", u"帮助文件", "Command2"},
        {"frmgjjbz", u"帮助", "Command1"},
        {"frmbnbfh", u"比拟板法计算说明", "Command1"},
        {"frmpxyl", u"帮助", "Command1"},
    };
    for (const Entry& e : entries)
        if (windowName == QLatin1String(e.name))
            return new BridgeHelpWindow(owner, windowName, QString::fromUtf16(e.caption),
                                        QString::fromLatin1(e.closeButton), bridgeHelpText(windowName));
    return nullptr;
}

BridgeHelpWindow::BridgeHelpWindow(QWidget* owner, const QString& windowName, const QString& caption,
                                   const QString& closeButtonName, const QString& text)
    : FormWindow(owner, windowName, caption), closeButtonName_(closeButtonName), text_(text)
{
    setEscCloses(false);
    // CustomizeWindowHint switches off the default title bar hints, so just the title and the
    // close button named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void BridgeHelpWindow::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    auto* box = new QPlainTextEdit(host);
    box->setObjectName(QStringLiteral("Text1"));
    box->setReadOnly(true);
    // This must follow setReadOnly, which resets the interaction flags to mouse selection; in the
    // other order selecting by keyboard would be lost.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setMinimumSize(620, 320);
    layout->addWidget(box, 1);
    auto* close = new QPushButton(QStringLiteral("关闭"), host);
    close->setObjectName(closeButtonName_);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &FormWindow::unload);
}

void BridgeHelpWindow::loadStep()
{
    // The line ends are changed in a copy for the box; text_ keeps its CR LF, which helpText()
    // returns.
    QString shown = text_;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The box is found by the object name set in buildControls, so the two names must stay equal.
    host()->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->setPlainText(shown);
}

}  // namespace kc::framework
