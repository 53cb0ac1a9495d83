#pragma once
// A count box that shapes a grid (a data count, a variable or constraint count): each count
// the box takes asks the window to shape its grid. A count past the grid's cap is refused at
// once: the window shows its bad-input message and the box goes back to the text of the
// count the grid has, so that the box, the grid and every compute agree.
#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

namespace kc::framework {

// What a count did to the grid.
enum class CountFit {
    Taken,     // the grid now follows the count
    Left,      // the count changes nothing (below the window's least count, or empty)
    TooLarge,  // past the grid's cap, or too large to read: refused
};

class CountBox : public QObject {
    Q_OBJECT
public:
    // shape gives the grid its rows (or columns) for a count text and says what it did;
    // refuse shows the window's bad-input message. The box's text when watching starts is
    // the count the grid has.
    CountBox(QLineEdit* box, std::function<CountFit(const QString&)> shape, std::function<void()> refuse);

    // Follows every change of the box's text.
    static CountBox* watch(QLineEdit* box, std::function<CountFit(const QString&)> shape,
                           std::function<void()> refuse);

    // Takes the box's text as the count (for a box applied by a key instead of by each
    // change): returns what it did; a refused count has been answered and the box reset.
    CountFit apply();

private:
    QLineEdit* box_;
    std::function<CountFit(const QString&)> shape_;
    std::function<void()> refuse_;
    QString taken_;  // the text of the count the grid has
};

}  // namespace kc::framework
