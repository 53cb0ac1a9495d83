#pragma once
// The life of every window of both programs that a main window opens.
//
// The window object lives from its first use to the end of the program, with the fields
// of its class. Its controls exist only while it is loaded: each load builds them afresh
// with their design values (buildControls) and then runs the window's load step, so a
// window opened again shows its load step's contents while its fields keep their values.
#include <QDialog>
#include <QList>
#include <QPointer>

class QKeyEvent;

namespace kc::framework {

class FormWindow : public QDialog {
    Q_OBJECT
public:
    // owner: the window that owns this one (shown above it), or nullptr for none.
    FormWindow(QWidget* owner, const QString& windowName, const QString& caption);
    ~FormWindow() override;

    bool isLoaded() const { return host_ != nullptr; }
    // Loads the window without showing it (controls built, load step run) when not loaded.
    void load();
    // Runs the unload step, hides the window and destroys its controls.
    void unload();
    // Loads when needed and shows the window modal (input to the other windows blocked).
    void showModal();
    // Loads when needed and shows the window modeless.
    void showModeless();

    // Esc unloads the window without output (true by default). Windows that do not react
    // to Esc turn it off.
    //
    // Enter on a push or tool button that has the focus presses it, as Space does (once per
    // key press, not again while the key repeats). No button is a default button: Enter
    // anywhere else (a box, a list, a grid, an option button or check box) presses none.
    // A control or window that handles Enter itself keeps it.
    void setEscCloses(bool on) { escCloses_ = on; }
    bool escCloses() const { return escCloses_; }

    // A window of fixed size: it takes the size its controls need and cannot be resized.
    void setFixedSizeWindow(bool on) { fixedSize_ = on; }

    // The design caption, restored on every load.
    QString designCaption() const { return caption_; }

    // The first control of the window's Tab order that takes the focus by Tab (enabled and
    // not hidden): the first of the order setTabStops gave that does, else the first such
    // control in the order the controls were made. nullptr when the window is not loaded or
    // has none. A window opens with the focus there unless its load step put it elsewhere.
    QWidget* firstTabStop() const;

signals:
    void unloaded();

protected:
    // Creates the window's controls as children of host, with their design values.
    virtual void buildControls(QWidget* host) = 0;
    // The window's own load step, run after the controls are built.
    virtual void loadStep() {}
    // The window's own unload step, run before the controls are destroyed.
    virtual void unloadStep() {}

    QWidget* host() const { return host_; }

    // The window's Tab order, when it is not the order the controls were made in: Tab goes
    // from each control of the list to the next one (controls not listed keep their places),
    // and the window opens with the focus on the first that takes it. Called from
    // buildControls.
    void setTabStops(const QList<QWidget*>& order);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchKeys(QWidget* root);
    // Presses the button an Enter key press was sent to, when it still has the focus.
    void pressButtonOnEnter(const QKeyEvent* key);

    // Puts the focus on the first Tab stop unless the load step put it on a control.
    void placeFirstFocus();

    QString caption_;
    QPointer<QWidget> host_;
    QList<QPointer<QWidget>> tabStops_;
    // The control the current Enter key press was sent to (its parents see it after it).
    QPointer<QWidget> enterReceiver_;
    bool escCloses_ = true;
    bool fixedSize_ = false;
    bool unloading_ = false;
};

}  // namespace kc::framework
