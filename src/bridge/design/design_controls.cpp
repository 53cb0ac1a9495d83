#include "bridge/design/design_controls.h"

#include "framework/controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace kc::bridge::design {

QGroupBox* makeBoxFrame(QWidget* parent, const QString& name, const QString& caption,
                        std::initializer_list<BoxRow> rows, bool readOnly)
{
    QGroupBox* frame = framework::makeFrame(parent, name, caption);
    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (const BoxRow& r : rows) {
        QLineEdit* box = framework::makeInputBox(frame, QString::fromLatin1(r.box));
        box->setReadOnly(readOnly);
        box->setMinimumWidth(110);
        framework::addLabelAndField(grid, row++, 0, QString::fromLatin1(r.label), QString::fromUtf16(r.caption), box);
    }
    return frame;
}

}  // namespace kc::bridge::design
