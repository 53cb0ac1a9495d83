#pragma once
// The control rows the design windows share: a frame holding a column of captioned boxes.
#include <QString>

#include <initializer_list>

class QGridLayout;
class QGroupBox;
class QWidget;

namespace kc::bridge::design {

struct BoxRow {
    const char* box;          // the box's objectName
    const char16_t* caption;  // its label's caption
    const char* label;        // the label's objectName
};

// A frame (name, caption) with one row per box: the label, then the box. The rows come
// in the order given; readOnly boxes are result boxes.
QGroupBox* makeBoxFrame(QWidget* parent, const QString& name, const QString& caption,
                        std::initializer_list<BoxRow> rows, bool readOnly = false);

}  // namespace kc::bridge::design
