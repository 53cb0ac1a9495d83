#include "platform/app_style.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>

namespace kc::platform {

namespace {

class ApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // The same picture, read as the picture file it is (its format known from its name).
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
            const QPixmap picture = baseStyle()->standardPixmap(which, option, widget);
            if (!picture.isNull())
                return QIcon(picture);
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

void installApplicationStyle()
{
    if (dynamic_cast<ApplicationStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new ApplicationStyle(QApplication::style()->name()));
}

}  // namespace kc::platform
