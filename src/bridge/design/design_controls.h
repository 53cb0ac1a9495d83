#pragma once
// What the design windows share: their report rule, a frame holding a column of captioned
// boxes, and the refilling of an editable list in a load step.
#include "common/outcome.h"
#include "framework/calculator_window.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class QComboBox;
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

// ComputeAndHide with the area's done message and this catch-all failure.
framework::CalculatorSpec computeAndHideSpec(const Failure& catchAll);

// The items of the concrete grade lists, "15号" … "60号" (the first `count` of them), and of
// the steel grade lists, "Ⅰ级", "Ⅱ级", "Ⅲ级", "5号".
QStringList concreteGradeItems(int count = 7);
QStringList steelGradeItems();

// The list emptied, filled with the items in order, and showing `text`.
void refillList(QComboBox* list, const QStringList& items, const QString& text);

}  // namespace kc::bridge::design
