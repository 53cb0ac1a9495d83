#pragma once
// The levelling field book window `frmshzcl`: a grid of staff readings reduced by the
// height-of-instrument method after every committed edit and every move of the current
// cell, a toolbar that saves and opens the book as a "*.gsz" data file and inserts and
// deletes rows, a spreadsheet export, and the close button that reports the book.
#include "framework/calculator_dialog.h"
#include "highway/testing/levelling_book.h"

#include <optional>

class QToolBar;

namespace kc::platform {
class Grid;
}

namespace kc::highway::testing {

class FrmShzcl : public framework::CalculatorDialog {
    Q_OBJECT
public:
    explicit FrmShzcl(const framework::VantoContext& context);

    // The reduction pass over the grid as it stands (the grid's notifications run it).
    void bg1yd();

    // The carried instrument height: it lives with the window object, so it survives
    // closing and reopening; loading the window and opening a file start it at 0.
    float instrumentHeight() const { return instrumentHeight_; }

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;

private:
    platform::Grid* grid() const;
    BookRows book() const;
    // Shows a book in the grid: its size and every cell that differs.
    void showBook(const BookRows& rows);

    void toolbarClick(const QString& key);
    void saveBook();
    void openBook();
    void insertRow();
    void deleteRow();
    void exportBook();
    void closeWithReport();

    // A cell that stopped the pass, with the text it held when the message said so.
    struct ToldCell {
        UnreadableCell cell;
        QString text;
        bool operator==(const ToldCell&) const = default;
    };

    float instrumentHeight_ = 0;
    bool reducing_ = false;
    std::optional<ToldCell> toldUnreadable_;
    QString lastOpened_;  // the name the open dialog proposes while the window is loaded
};

}  // namespace kc::highway::testing
