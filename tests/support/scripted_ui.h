#pragma once
// Test support: scripted answers to every dialog of the platform layer, a report that
// records appended lines, and helpers to find windows and controls by objectName.
#include "platform/ui.h"
#include "framework/report_sink.h"

#include <QApplication>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QUrl>
#include <QWidget>

namespace kc::test {

// While alive, answers message boxes, file and font dialogs and desktop requests from
// queues and records every request. An OK-only message box needs no queued answer.
// A question or dialog without a queued answer is recorded in `unexpected` and answered
// Cancel / nothing, so a test never hangs on a modal loop.
class ScriptedUi {
public:
    ScriptedUi();
    ~ScriptedUi();

    void answerMessage(platform::Answer answer) { messageAnswers.enqueue(answer); }
    void answerFile(std::optional<QString> path) { fileAnswers.enqueue(std::move(path)); }
    void answerFont(std::optional<platform::FontChoice> choice) { fontAnswers.enqueue(std::move(choice)); }

    QList<platform::MessageRequest> messages;
    QList<platform::FileRequest> fileRequests;
    QList<QUrl> openedUrls;
    QStringList unexpected;
    bool openUrlResult = true;

    // Texts of the recorded messages, in order.
    QStringList messageTexts() const;

private:
    QQueue<platform::Answer> messageAnswers;
    QQueue<std::optional<QString>> fileAnswers;
    QQueue<std::optional<platform::FontChoice>> fontAnswers;
    platform::UiHooks saved_;
};

// A report that only collects what calculators append.
class FakeReport : public kc::framework::ReportSink {
public:
    void appendReportLine(const QString& line) override
    {
        text += QStringLiteral("\r\n") + line;
        lines << line;
    }
    QString reportText() const override { return text; }
    QString text;
    QStringList lines;
};

// The visible top-level widget with this objectName, or nullptr.
QWidget* topLevel(const QString& objectName);

template <typename T>
T* child(const QObject* parent, const QString& objectName)
{
    return parent ? parent->findChild<T*>(objectName) : nullptr;
}

// Replaces a line edit's text as a user typing it would (and emits the edit signals).
void typeText(QWidget* lineEdit, const QString& text);

}  // namespace kc::test
