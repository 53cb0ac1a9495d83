/*
 * Fills a form window with one line of text and a close button, made afresh on each load.
 */
#include "framework/stand_in_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::framework {

StandInWindow::StandInWindow(QWidget* owner, const QString& windowName, const QString& caption)
    : FormWindow(owner, windowName, caption)
{
}

void StandInWindow::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    auto* label = new QLabel(QStringLiteral("此计算程序尚未提供。"), host);
    label->setObjectName(QStringLiteral("lblStandIn"));
    layout->addWidget(label);
    auto* close = new QPushButton(QStringLiteral("关闭"), host);
    close->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(close, 0, Qt::AlignRight);
    // The click may unload its own button, since unload only detaches the host and leaves its
    // deletion to deleteLater, after the click is handled.
    connect(close, &QPushButton::clicked, this, &FormWindow::unload);
}

}  // namespace kc::framework
