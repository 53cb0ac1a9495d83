// The page setup window frmyemsz: what it shows of the print settings, what "关闭" stores,
// and that Esc and the close box store nothing, in both programs.
#include "scripted_ui.h"

#include "shell/frm_main.h"
#include "shell/printing/printing_windows.h"
#include "platform/fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace kc;
using namespace kc::shell;
using namespace kc::framework;

namespace {

// A name other than "berel" gives the vanto profile, so a data row with a misspelled program name
// would quietly run as vanto instead of failing.
PrintProfile profileNamed(const QString& name)
{
    return name == QLatin1String("berel") ? PrintProfile::berel() : PrintProfile::vanto();
}

// Compares ten fields, the margins and font size with plain ==. A setting added to PageSettings
// must be added here too, or the tests that expect nothing to be stored would not notice it
// changing.
bool sameSettings(const PageSettings& a, const PageSettings& b)
{
    return a.orientation == b.orientation && a.paperSize == b.paperSize && a.marginTop == b.marginTop
           && a.marginBottom == b.marginBottom && a.marginLeft == b.marginLeft && a.marginRight == b.marginRight
           && a.fontName == b.fontName && a.reportTitle == b.reportTitle && a.fontSize == b.fontSize
           && a.showPageNumbers == b.showPageNumbers;
}

// Text typed into a line edit; text beyond ASCII arrives as an input method commits it.
void enter(QLineEdit* edit, const QString& text)
{
    // An empty text leaves this true and goes to test::typeText. The rows that empty a box
    // therefore rely on that call replacing what the box holds, not adding to it.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    // One character from 0x80 up sends the whole text through the other branch. "仿宋_GB2312" is
    // inserted in one piece, while "10.5" goes through test::typeText.
    if (ascii) {
        test::typeText(edit, text);
        return;
    }
    // The old text has to go first: a fresh window already shows a font name and a title, and the
    // new text would otherwise be joined to them.
    edit->selectAll();
    edit->del();
    edit->insert(text);
}

// One page setup window over its own settings, shown as the main window shows it.
struct Fixture {
    // Members are initialised in the order they are declared, not in the order of this list. The
    // window is created from owner, settings and profile, so it must stay declared after all
    // three.
    explicit Fixture(const QString& program)
        : profile(profileNamed(program)), settings(profile.defaultSettings()),
          window(createPageSetupWindow(&owner, settings, profile))
    {
    }
    // Returns while the window is still up, so a test goes on to work its controls. Calling it
    // again after a close shows what the settings now hold, which is how the tests check what is
    // shown again.
    void open() { window->showModal(); }
    template <typename T>
    T* control(const char* name) const
    {
        return test::child<T>(window, QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const { return control<QLineEdit>(name); }
    void type(const char* name, const QString& text) const { enter(box(name), text); }
    void typeCombo(const char* name, const QString& text) const
    {
        // An editable combo box has a line edit and a fixed one returns null here, so this needs
        // both combo boxes to stay editable; controlsAndCaptions checks that they are.
        enter(control<QComboBox>(name)->lineEdit(), text);
    }
    // Command1 is the button captioned 关闭, the one way out of the window that stores the fields.
    // Tests of leaving without storing must not use this.
    void clickClose() const { QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton); }

    QWidget owner;
    PrintProfile profile;
    // The window works on this very object: a test changes controls, clicks the button and then
    // reads the result here. Until that click it must keep its earlier values.
    PageSettings settings;
    FrmYemsz* window;
};

}  // namespace

// Qt Test calls a slot's _data partner first to fill a table, then runs the slot once for each
// row. QFETCH finds a column by its name, and its type must match the one given to addColumn. Each
// run builds its own Fixture, so no settings pass from one row to the next.
class PageSetupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void controlsAndCaptions();
    void showsDefaults_data();
    void showsDefaults();
    void closeWithoutChangesKeepsDefaults_data();
    void closeWithoutChangesKeepsDefaults();
    void marginText_data();
    void marginText();
    void typedMarginsStoredAndShownAgain_data();
    void typedMarginsStoredAndShownAgain();
    void fontSizeByProgram_data();
    void fontSizeByProgram();
    void otherFieldsStored_data();
    void otherFieldsStored();
    void leavingWithoutCloseStoresNothing_data();
    void leavingWithoutCloseStoresNothing();
    void mainWindowOpensPageSetup();
};

void PageSetupTest::initTestCase()
{
    // Qt Test runs this slot once before the others, so the substitutions are in place before the
    // first window is created.
    platform::installFontSubstitutions();
}

void PageSetupTest::controlsAndCaptions()
{
    // Created before the window so that it is already there when the window opens. The test ends
    // by requiring its unexpected list to be empty.
    test::ScriptedUi ui;
    Fixture f(QStringLiteral("vanto"));
    f.open();
    QCOMPARE(f.window->objectName(), QStringLiteral("frmyemsz"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("页面设置"));
    const QList<QPair<const char*, QString>> frames = {
        {"Frame1", QStringLiteral("纸张方向")}, {"Frame2", QStringLiteral("纸张类型")},
        {"Frame3", QStringLiteral("页边距(cm)")}, {"Frame4", QStringLiteral("字体")}, {"Frame5", QStringLiteral("表头")}};
    for (const auto& [name, caption] : frames)
        QCOMPARE(f.control<QGroupBox>(name)->title(), caption);
    const QList<QPair<const char*, QString>> options = {{"Option1", QStringLiteral("纵向")},
                                                        {"Option2", QStringLiteral("横向")},
                                                        {"Option3", QStringLiteral("A4纸张")},
                                                        {"Option4", QStringLiteral("A3纸张")}};
    for (const auto& [name, caption] : options)
        QCOMPARE(f.control<QRadioButton>(name)->text(), caption);
    const QList<QPair<const char*, QString>> labels = {
        {"Label1", QStringLiteral("上:")}, {"Label2", QStringLiteral("下:")}, {"Label3", QStringLiteral("左:")},
        {"Label4", QStringLiteral("右:")}, {"Label5", QStringLiteral("字体:")}, {"Label6", QStringLiteral("字号:")},
        {"Label7", QStringLiteral("名称:")}};
    for (const auto& [name, caption] : labels)
        QCOMPARE(f.control<QLabel>(name)->text(), caption);
    QCOMPARE(f.control<QCheckBox>("Check1")->text(), QStringLiteral("页脚显示页码"));
    QCOMPARE(f.control<QPushButton>("Command1")->text(), QStringLiteral("关闭"));

    // Reads the list entries and not the edit text, which need not match one of them: vanto shows
    // the size as " 10" with a leading blank, while the list holds "10".
    auto items = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    QCOMPARE(items(f.control<QComboBox>("Combo1")),
             (QStringList{QStringLiteral("宋体"), QStringLiteral("楷体"), QStringLiteral("新宋体"),
                          QStringLiteral("隶书"), QStringLiteral("黑体")}));
    QCOMPARE(items(f.control<QComboBox>("Combo2")),
             (QStringList{"8", "9", "10", "11", "12", "14", "16", "18", "20", "22"}));
    QVERIFY(f.control<QComboBox>("Combo1")->isEditable());
    QVERIFY(f.control<QComboBox>("Combo2")->isEditable());
    // The button holds the focus when the window opens.
    QCOMPARE(f.window->focusWidget(), static_cast<QWidget*>(f.control<QPushButton>("Command1")));
    QVERIFY(ui.unexpected.isEmpty());
}

void PageSetupTest::showsDefaults_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<QString>("title");
    // The leading blank in " 10" is part of the expected text: vanto shows a size with it and
    // berel without, and the comparison is exact.
    QTest::newRow("vanto") << "vanto" << QStringLiteral(" 10") << QStringLiteral("公 路 测 设 计 算 书");
    QTest::newRow("berel") << "berel" << QStringLiteral("10") << QStringLiteral("桥 梁 分 析 计 算 书");
}

void PageSetupTest::showsDefaults()
{
    QFETCH(QString, program);
    QFETCH(QString, sizeText);
    QFETCH(QString, title);
    Fixture f(program);
    f.open();
    QVERIFY(f.control<QRadioButton>("Option1")->isChecked());
    QVERIFY(!f.control<QRadioButton>("Option2")->isChecked());
    QVERIFY(f.control<QRadioButton>("Option3")->isChecked());
    QVERIFY(!f.control<QRadioButton>("Option4")->isChecked());
    // The defaults are held in twips, at 567 to the centimetre: 1417.5 / 567 shows as 2.5, and
    // 1134 / 567 as 2, without a decimal point.
    QCOMPARE(f.box("Text1")->text(), QStringLiteral("2.5"));
    QCOMPARE(f.box("Text2")->text(), QStringLiteral("2.5"));
    QCOMPARE(f.box("Text3")->text(), QStringLiteral("2"));
    QCOMPARE(f.box("Text4")->text(), QStringLiteral("2"));
    QCOMPARE(f.control<QComboBox>("Combo1")->currentText(), QStringLiteral("宋体"));
    QCOMPARE(f.control<QComboBox>("Combo2")->currentText(), sizeText);
    QCOMPARE(f.box("Text5")->text(), title);
    QVERIFY(f.control<QCheckBox>("Check1")->isChecked());
}

void PageSetupTest::closeWithoutChangesKeepsDefaults_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("vanto") << "vanto";
    QTest::newRow("berel") << "berel";
}

void PageSetupTest::closeWithoutChangesKeepsDefaults()
{
    QFETCH(QString, program);
    Fixture f(program);
    const PageSettings before = f.settings;
    // Each round shows the settings as text and reads them back. Repeating it catches a value that
    // moves a little each time, as well as a window that cannot be opened again after it was
    // closed.
    for (int round = 0; round < 3; ++round) {
        f.open();
        f.clickClose();
        QVERIFY(!f.window->isLoaded());
    }
    // This is the strict check, since sameSettings uses ==. QCOMPARE on doubles, as in the two
    // lines below, accepts a tiny relative difference.
    QVERIFY(sameSettings(f.settings, before));
    QCOMPARE(f.settings.marginTop, 1417.5);  // 2.5 cm back to 1417.5 twips exactly
    QCOMPARE(f.settings.marginLeft, 1134.0);
}

void PageSetupTest::marginText_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<QString>("text");
    // Int(t / 5.67 + 0.001) / 100, Int towards minus infinity.
    QTest::newRow("1417.5 twips") << 1417.5 << QStringLiteral("2.5");
    QTest::newRow("1134 twips") << 1134.0 << QStringLiteral("2");
    QTest::newRow("0.75 cm") << 425.25 << QStringLiteral("0.75");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    QTest::newRow("one hundredth") << 5.67 << QStringLiteral("0.01");
    QTest::newRow("below a hundredth") << 5.0 << QStringLiteral("0");
    // 1204.875 / 5.67 is 212.5, cut to 212 and shown as 2.12. The text can thus say less than the
    // stored margin.
    QTest::newRow("2.125 cm shows cut down") << 1204.875 << QStringLiteral("2.12");
    QTest::newRow("2.999 cm shows cut down") << 2.999 * 567 << QStringLiteral("2.99");
    QTest::newRow("a tenth") << 56.7 << QStringLiteral("0.1");
    QTest::newRow("minus one centimetre") << -567.0 << QStringLiteral("-1");
    // -1 / 5.67 + 0.001 is about -0.175. Cutting towards minus infinity gives -1 and so -0.01,
    // where cutting towards zero would give 0.
    QTest::newRow("minus one twip cuts towards minus infinity") << -1.0 << QStringLiteral("-0.01");
    QTest::newRow("minus 0.25 cm") << -141.75 << QStringLiteral("-0.25");
    QTest::newRow("large") << 1234.5 * 567 << QStringLiteral("1234.5");
}

void PageSetupTest::marginText()
{
    QFETCH(double, twips);
    QFETCH(QString, text);
    // Called on the class without a window, so these rows test the conversion alone, apart from
    // how a box is filled or read.
    QCOMPARE(FrmYemsz::marginText(twips), text);
}

void PageSetupTest::typedMarginsStoredAndShownAgain_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");  // twips
    QTest::addColumn<QString>("shownAgain");
    // The store keeps 2.125 * 567 = 1204.875 twips although the box then shows 2.12: the cut
    // applies to the text shown, not to the number read.
    QTest::newRow("three decimals stored unrounded") << "2.125" << 2.125 * 567 << "2.12";
    QTest::newRow("0.75") << "0.75" << 425.25 << "0.75";
    // An empty box counts as the number 0, unlike "abc" below, which is no number and leaves the
    // margin at its default of 1417.5.
    QTest::newRow("emptied box gives 0") << "" << 0.0 << "0";
    // A text that is not wholly one number is never read by its first part: the margin stays.
    QTest::newRow("text after a number keeps the margin") << "3cm" << 1417.5 << "2.5";
    QTest::newRow("not a number keeps the margin") << "abc" << 1417.5 << "2.5";
    // The escape takes exactly four hex digits, so this is U+2212, the typographic minus, followed
    // by the digit 1. It must read as -1, like the plain hyphen two rows down.
    QTest::newRow("minus sign") << "\u22121" << -567.0 << "-1";
    // U+00A0 stands between 1 and 5 and is skipped in reading, so the text counts as 15 and not as
    // 1 or as no number.
    QTest::newRow("no-break space inside") << "1\u00A05" << 15 * 567.0 << "15";
    QTest::newRow("negative") << "-1" << -567.0 << "-1";
    QTest::newRow("too large for a number keeps the margin") << "1e400" << 1417.5 << "2.5";
    // 1e306 fits a double, but 1e306 * 567 is 5.67e308, above the largest double of about 1.8e308.
    // The range must therefore hold for the product in twips, not just for the number typed.
    QTest::newRow("overflowing times 567 keeps the margin") << "1e306" << 1417.5 << "2.5";
}

void PageSetupTest::typedMarginsStoredAndShownAgain()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shownAgain);
    Fixture f(QStringLiteral("vanto"));
    f.open();
    f.type("Text1", typed);
    // Both boxes get the same text so that top and bottom are shown to follow the same rules,
    // while the left margin is left alone as a control.
    f.type("Text2", typed);
    f.clickClose();
    QCOMPARE(f.settings.marginTop, stored);
    QCOMPARE(f.settings.marginBottom, stored);
    QCOMPARE(f.settings.marginLeft, 1134.0);  // untouched boxes store their own value again
    f.open();
    QCOMPARE(f.box("Text1")->text(), shownAgain);
    QCOMPARE(f.box("Text2")->text(), shownAgain);
}

void PageSetupTest::fontSizeByProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shownAgain");
    // vanto: a whole number, halves to the even one; berel: the number as read.
    QTest::newRow("vanto 10.5 gives 10") << "vanto" << "10.5" << 10.0 << " 10";
    QTest::newRow("vanto 11.5 gives 12") << "vanto" << "11.5" << 12.0 << " 12";
    QTest::newRow("vanto 12.5 gives 12") << "vanto" << "12.5" << 12.0 << " 12";
    QTest::newRow("vanto 9.6 gives 10") << "vanto" << "9.6" << 10.0 << " 10";
    QTest::newRow("vanto 14 from the list") << "vanto" << "14" << 14.0 << " 14";
    QTest::newRow("vanto emptied gives 0") << "vanto" << "" << 0.0 << " 0";
    // The largest signed 16-bit number is 32767, which the next row still accepts. 40000 is past
    // it, so the default of 10 stays and the value is neither wrapped nor clamped.
    QTest::newRow("vanto beyond 16 bits keeps the size") << "vanto" << "40000" << 10.0 << " 10";
    QTest::newRow("vanto 32767 is still whole") << "vanto" << "32767" << 32767.0 << " 32767";
    QTest::newRow("berel 10.5 kept") << "berel" << "10.5" << 10.5 << "10.5";
    QTest::newRow("berel 11.5 kept") << "berel" << "11.5" << 11.5 << "11.5";
    // The number is stored as 0.5, but its text drops the zero before the point, so the box reads
    // ".5" when the window opens again.
    QTest::newRow("berel 0.5 shown without a zero") << "berel" << "0.5" << 0.5 << ".5";
    QTest::newRow("berel not a number keeps the size") << "berel" << "abc" << 10.0 << "10";
}

void PageSetupTest::fontSizeByProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shownAgain);
    Fixture f(program);
    f.open();
    f.typeCombo("Combo2", typed);
    f.clickClose();
    QCOMPARE(f.settings.fontSize, stored);
    f.open();
    QCOMPARE(f.control<QComboBox>("Combo2")->currentText(), shownAgain);
}

void PageSetupTest::otherFieldsStored_data()
{
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("a3");
    QTest::addColumn<bool>("pageNumbers");
    QTest::newRow("a font from the list, landscape A3") << QStringLiteral("黑体") << QStringLiteral("计算书") << true << true << true;
    QTest::newRow("a font not in the list kept as typed") << QStringLiteral("仿宋_GB2312") << QStringLiteral("公 路")
                                                         << false << true << false;
    QTest::newRow("empty font name and title") << QString() << QString() << true << false << false;
    // Blanks around a name or title belong to the value and must come back unchanged; trimming in
    // the window would break this row.
    QTest::newRow("blanks kept") << QStringLiteral(" 宋体 ") << QStringLiteral("  标题  ") << false << false << true;
}

void PageSetupTest::otherFieldsStored()
{
    QFETCH(QString, fontName);
    QFETCH(QString, title);
    QFETCH(bool, landscape);
    QFETCH(bool, a3);
    QFETCH(bool, pageNumbers);
    Fixture f(QStringLiteral("vanto"));
    f.open();
    // Clicking a radio button that is already on leaves it on, so the click works for both values,
    // whatever the window showed first.
    f.control<QRadioButton>(landscape ? "Option2" : "Option1")->click();
    f.control<QRadioButton>(a3 ? "Option4" : "Option3")->click();
    f.typeCombo("Combo1", fontName);
    f.type("Text5", title);
    // Sets the state outright, because a click would toggle the box and the result would depend on
    // the default, which is checked.
    f.control<QCheckBox>("Check1")->setChecked(pageNumbers);
    f.clickClose();
    // Orientation is stored as 1 for upright and 2 for landscape, and paper size as 1 for A4 and 2
    // for A3. The page number flag is a number too, 1 or 0.
    QCOMPARE(f.settings.orientation, landscape ? 2 : 1);
    QCOMPARE(f.settings.paperSize, a3 ? 2 : 1);
    QCOMPARE(f.settings.fontName, fontName);
    QCOMPARE(f.settings.reportTitle, title);
    QCOMPARE(f.settings.showPageNumbers, pageNumbers ? 1 : 0);

    f.open();  // shown again as stored
    QVERIFY(f.control<QRadioButton>(landscape ? "Option2" : "Option1")->isChecked());
    QVERIFY(f.control<QRadioButton>(a3 ? "Option4" : "Option3")->isChecked());
    QCOMPARE(f.control<QComboBox>("Combo1")->currentText(), fontName);
    QCOMPARE(f.box("Text5")->text(), title);
    QCOMPARE(f.control<QCheckBox>("Check1")->isChecked(), pageNumbers);
}

void PageSetupTest::leavingWithoutCloseStoresNothing_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("how");
    QTest::newRow("vanto Esc in a margin box") << "vanto" << "esc-box";
    QTest::newRow("vanto Esc on the button") << "vanto" << "esc-button";
    QTest::newRow("vanto Esc in the size box") << "vanto" << "esc-combo";
    QTest::newRow("vanto close box") << "vanto" << "close-box";
    QTest::newRow("berel Esc in a margin box") << "berel" << "esc-box";
    QTest::newRow("berel close box") << "berel" << "close-box";
}

void PageSetupTest::leavingWithoutCloseStoresNothing()
{
    QFETCH(QString, program);
    QFETCH(QString, how);
    Fixture f(program);
    const PageSettings before = f.settings;
    f.open();
    // Waits until the window is really on screen before focus is moved and Esc is sent to it.
    QVERIFY(QTest::qWaitForWindowExposed(f.window));
    // Every control changed.
    f.control<QRadioButton>("Option2")->click();
    f.control<QRadioButton>("Option4")->click();
    // 4.4 differs from the default margins of 2.5 and 2, and the other new values differ from
    // their defaults as well. If even one field were stored, sameSettings would return false.
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        f.type(name, QStringLiteral("4.4"));
    f.typeCombo("Combo1", QStringLiteral("黑体"));
    f.typeCombo("Combo2", QStringLiteral("16"));
    f.type("Text5", QStringLiteral("别的标题"));
    f.control<QCheckBox>("Check1")->setChecked(false);

    if (how == QLatin1String("close-box")) {
        f.window->close();
    } else {
        // Esc is sent to the control that would have the focus, since it has to work from inside a
        // text box or combo box too. A value of how that is not named here falls to the button,
        // which is the "esc-button" case.
        QWidget* target = how == QLatin1String("esc-box")      ? static_cast<QWidget*>(f.box("Text3"))
                          : how == QLatin1String("esc-combo") ? static_cast<QWidget*>(f.control<QComboBox>("Combo2")->lineEdit())
                                                               : static_cast<QWidget*>(f.control<QPushButton>("Command1"));
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
    }
    QVERIFY(!f.window->isLoaded());
    QVERIFY(!f.window->isVisible());
    QVERIFY(sameSettings(f.settings, before));
}

void PageSetupTest::mainWindowOpensPageSetup()
{
    QTemporaryDir data;
    // Set before the main window exists, so that data it keeps under this folder goes to the
    // temporary one. The folder object is declared before main and so outlives it.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    test::ScriptedUi ui;
    auto main = std::make_unique<FrmMain>();
    main->startUp(QString());
    FormWindow* w = main->openWindow(QStringLiteral("mnuFilePageSetup"));
    // openWindow returns the general window type. The cast gives null for a window of another
    // class, so the check below also proves that the menu name leads to the page setup window.
    auto* setup = qobject_cast<FrmYemsz*>(w);
    QVERIFY(setup);
    QVERIFY(setup->isVisible());
    QCOMPARE(setup->parentWidget(), static_cast<QWidget*>(main.get()));
    test::typeText(test::child<QLineEdit>(setup, QStringLiteral("Text3")), QStringLiteral("3"));
    QTest::mouseClick(test::child<QPushButton>(setup, QStringLiteral("Command1")), Qt::LeftButton);
    // The value typed in the window reaches the main window's own settings: 3 * 567 = 1701 twips.
    // The title checked next shows that a field left alone keeps its default.
    QCOMPARE(main->pageSettings().marginLeft, 1701.0);
    QCOMPARE(main->pageSettings().reportTitle, QStringLiteral("公 路 测 设 计 算 书"));
    // The same window object opens again, showing the settings as they now stand.
    QCOMPARE(main->openWindow(QStringLiteral("mnuFilePageSetup")), w);
    QCOMPARE(test::child<QLineEdit>(setup, QStringLiteral("Text3"))->text(), QStringLiteral("3"));
    setup->unload();
    main->unloadAllWindows();
}

QTEST_MAIN(PageSetupTest)
#include "page_setup_test.moc"
