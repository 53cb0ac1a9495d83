#pragma once
// The drawing of the prestressed section window frmzhuti (its Picture1).
#include <QWidget>

namespace kc::bridge::sections {

// Picture1: the section template with the names of its dimensions (B1 … B9, H0 … H9, HH).
class PrestressedTemplatePicture : public QWidget {
    Q_OBJECT
public:
    explicit PrestressedTemplatePicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {320, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kc::bridge::sections
