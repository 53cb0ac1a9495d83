#include "highway/tools/frm_jsq.h"

#include "highway/tools/tools_messages.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"
#include "framework/controls.h"
#include "framework/report_sink.h"
#include "platform/colours.h"
#include "platform/ui.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace kc::highway::tools {

namespace {

// The design's client area and controls, in twips (left, top, width, height).
constexpr int ClientWidth = 5760, ClientHeight = 3570;
struct Place {
    int left, top, width, height;
};
constexpr Place Label3Place{165, 120, 5415, 375};
constexpr Place Text1Place{160, 600, 5415, 1335};
constexpr Place Label1Place{165, 2160, 5535, 375};
constexpr Place Label2Place{1560, 2760, 945, 255};
constexpr Place Text2Place{2520, 2760, 3015, 270};
constexpr Place Command1Place{3480, 3120, 975, 375};
constexpr Place Command3Place{4560, 3120, 975, 375};

constexpr double TwipsPerInch = 1440;


}  // namespace

FrmJsq::FrmJsq(const framework::VantoContext& context)
    : FormWindow(context.owner, context.windowName, context.caption), report_(context.report)
{
    // The report box whose size places the window: the main window's central box.
    if (auto* main = dynamic_cast<QMainWindow*>(context.report))
        reportBox_ = main->centralWidget();
}

QPoint FrmJsq::loadPosition(double reportWidthTwips, double reportHeightTwips)
{
    const auto whole = [](double twips) {
        const double p = std::floor(twips / 40);
        return std::isfinite(p) && p > 0 ? int(std::min(p, 1e6)) : 0;
    };
    return {whole(reportWidthTwips), whole(reportHeightTwips)};
}

void FrmJsq::buildControls(QWidget* host)
{
    // The design places, all grown alike by what the wrapped labels need in the desktop's font
    // (placeAll, once every control exists).
    growth_ = 1.0;
    std::vector<std::pair<QWidget*, Place>> places;
    const auto place = [&places](QWidget* w, const Place& p) { places.emplace_back(w, p); };

    auto* label3 = framework::makeLabel(
        host, QStringLiteral("Label3"),
        QStringLiteral("数值由表达式计算得到，请在下面编辑框内严格按照算术(或函数)表达式的规则输入计算式："));
    label3->setWordWrap(true);
    place(label3, Label3Place);

    text1_ = new QPlainTextEdit(host);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setTabChangesFocus(true);
    place(text1_, Text1Place);

    auto* label1 = framework::makeLabel(
        host, QStringLiteral("Label1"),
        QStringLiteral("表达式中允许使用+ - * / ^ () 及 sin cos tan abs log sqr sec cosec arcsin arccos atn "));
    label1->setWordWrap(true);
    place(label1, Label1Place);

    auto* label2 = framework::makeLabel(host, QStringLiteral("Label2"), QStringLiteral("计算结果："));
    place(label2, Label2Place);

    text2_ = framework::makeInputBox(host, QStringLiteral("Text2"));
    platform::fixBackColour(text2_, QColor(0xE0, 0xE0, 0xE0));
    place(text2_, Text2Place);

    auto* ok = framework::makeButton(host, QStringLiteral("Command1"), QStringLiteral("确定"));
    place(ok, Command1Place);
    auto* cancel = framework::makeButton(host, QStringLiteral("Command3"), QStringLiteral("取消"));
    place(cancel, Command3Place);

    const auto pixels = [this](int twips, Qt::Orientation o) {
        return qRound(twips * growth_ * (o == Qt::Horizontal ? logicalDpiX() : logicalDpiY()) / TwipsPerInch);
    };
    const auto design = [&](const Place& p) {
        return QSize(pixels(p.width, Qt::Horizontal), pixels(p.height, Qt::Vertical));
    };
    growth_ = framework::designGrowth({{label3, design(Label3Place)}, {label1, design(Label1Place)},
                                       {label2, design(Label2Place)}});
    setProperty("designGrowth", growth_);
    for (const auto& [w, p] : places)
        w->setGeometry(pixels(p.left, Qt::Horizontal), pixels(p.top, Qt::Vertical), pixels(p.width, Qt::Horizontal),
                       pixels(p.height, Qt::Vertical));
    host->setMinimumSize(pixels(ClientWidth, Qt::Horizontal), pixels(ClientHeight, Qt::Vertical));

    QWidget::setTabOrder(text1_, ok);
    QWidget::setTabOrder(ok, cancel);
    QWidget::setTabOrder(cancel, text2_);

    connect(text1_, &QPlainTextEdit::textChanged, this, &FrmJsq::evaluateExpression);
    connect(ok, &QPushButton::clicked, this, &FrmJsq::reportAndHide);
    connect(cancel, &QPushButton::clicked, this, &FrmJsq::unload);
}

void FrmJsq::loadStep()
{
    // Placed from the report box's size in twips; the outer size as the window knows its
    // frame when it loads.
    double widthTwips = 0, heightTwips = 0;
    if (reportBox_) {
        widthTwips = reportBox_->width() * TwipsPerInch / reportBox_->logicalDpiX();
        heightTwips = reportBox_->height() * TwipsPerInch / reportBox_->logicalDpiY();
    }
    create();  // the native window, so that its frame is known
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(QSize(qRound(OuterWidth * growth_), qRound(OuterHeight * growth_)) - frame);
    move(loadPosition(widthTwips, heightTwips));
    // Emptying Text1 evaluates the empty text; emptying Text2 then removes its message.
    text1_->setPlainText(QString());
    text2_->clear();
    setWindowTitle(designCaption());
    text1_->setFocus();
}

void FrmJsq::evaluateExpression()
{
    text2_->setText(evaluator_.evaluate(text1_->toPlainText()).text);
}

void FrmJsq::reportAndHide()
{
    if (!isLoaded())
        return;
    // Text2, the evaluator's own text, reads as its leading number: 0 for 0, an empty box
    // and every error text.
    bool nonZero = true;
    try {
        nonZero = leadingNumber(text2_->text()) != 0;
    } catch (const CalcError&) {
        // Only a value near the largest double, whose 15-digit text reads beyond it.
    }
    if (nonZero) {
        const QStringList block = {CalculatorReportHeading,
                                   QStringLiteral("    ") + trimBlanks(text1_->toPlainText()) + CalculatorReportEquals
                                       + trimBlanks(text2_->text()),
                                   ReportSeparator};
        try {
            for (const QString& line : block)
                report_->appendReportLine(line);
        } catch (const std::exception&) {
            platform::notice(this, ReportFailedText, InfoTitle, platform::Icon::Information);
            return;
        }
    }
    // Hidden, not unloaded: the next opening shows the same texts without a load step.
    hide();
}

bool FrmJsq::isEnter(QEvent* event) const
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void FrmJsq::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(event)) {
        event->accept();
        reportAndHide();
        return;
    }
    FormWindow::keyPressEvent(event);
}

bool FrmJsq::eventFilter(QObject* watched, QEvent* event)
{
    // The window sees Enter before its controls: "确定" wherever the focus is, but on a
    // focused button, which it presses ("取消" cancels). The key is consumed, so the
    // expression box gets no line break that a reopened calculator would show beside what
    // was reported.
    if (isEnter(event) && isLoaded() && isVisible()) {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && button->hasFocus())
            button->click();
        else
            reportAndHide();
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

}  // namespace kc::highway::tools
