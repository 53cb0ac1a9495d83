#pragma once
#include <QString>

class QWidget;

namespace kc::framework {

// What a calculator may do with its program's report: append a line (the one way a
// calculator writes to it) and read its text (the print preview and a few readers).
class ReportSink {
public:
    virtual ~ReportSink() = default;
    // The report text becomes the old text, CR LF, then the line; the report is modified.
    virtual void appendReportLine(const QString& line) = 0;
    // The whole report text, lines separated by CR LF.
    virtual QString reportText() const = 0;
};

}  // namespace kc::framework
