#pragma once
// What the two pile windows share: the close button writes the sheet of the last
// successful computation since the window was loaded (kept whole at that computation, so
// it echoes the inputs the results came from); the notice for a pile too short to count
// as elastic; the units note with the compute and close buttons; the contact greeting on
// a double click of the window's background.
#include "bridge/design/kept_sheet_window.h"

class QBoxLayout;

namespace kc::bridge::foundations {

class PileWindow : public design::KeptSheetWindow {
    Q_OBJECT
public:
    // failureText: the window's message for every failed computation ("问题提示").
    PileWindow(const framework::BerelContext& context, const QString& failureText);

protected:
    // "不符合弹性桩的计算条件!" with the information icon and the program's title.
    void warnNotElastic();
    // The row of the units note and the compute and close buttons (connected), and the
    // contact greeting on host.
    void addUnitsAndButtons(QWidget* host, QBoxLayout* layout, const QString& computeName, const QString& closeName);
};

}  // namespace kc::bridge::foundations
