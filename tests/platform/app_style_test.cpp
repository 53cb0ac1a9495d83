// The programs' style: Qt's own style, with the menu bar's overflow button still showing its
// picture (read without Qt's image-format readers).
#include "platform/app_style.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTest>
#include <QToolButton>

class AppStyleTest : public QObject {
    Q_OBJECT
private slots:
    void keepsQtsStyleAndTheOverflowPicture()
    {
        const QString chosen = QApplication::style()->name();
        kc::platform::installApplicationStyle();
        kc::platform::installApplicationStyle();  // again is harmless: one style over Qt's
        auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(proxy);
        QCOMPARE(proxy->baseStyle()->name(), chosen);
        QVERIFY(!qobject_cast<QProxyStyle*>(proxy->baseStyle()));

        for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QPixmap own = proxy->baseStyle()->standardPixmap(which);
            QVERIFY(!own.isNull());
            const QIcon icon = QApplication::style()->standardIcon(which);
            QVERIFY(!icon.isNull());
            QCOMPARE(icon.pixmap(own.size()).toImage(), own.toImage());
        }

        // A menu bar too narrow for its menus shows the overflow button with the picture.
        QMainWindow window;
        for (int i = 0; i < 12; ++i)
            window.menuBar()->addMenu(QStringLiteral("菜单%1").arg(i));
        window.resize(160, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* overflow = window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow);
        QTRY_VERIFY(overflow->isVisible());
        QVERIFY(!overflow->icon().isNull());
    }
};

QTEST_MAIN(AppStyleTest)
#include "app_style_test.moc"
