/*
 * Swaps the shared platform hooks for lambdas that answer from this object's queues, and puts the
 * earlier hooks back on destruction. The lambdas capture `this`, so the object must stay in place
 * while they are installed. Nested instances must end in reverse order, since each restores what
 * it found.
 */
#include "scripted_ui.h"

#include <QLineEdit>
#include <QTest>

namespace kc::test {

ScriptedUi::ScriptedUi() : saved_(platform::uiHooks())
{
    platform::UiHooks& h = platform::uiHooks();
    h.message = [this](const platform::MessageRequest& r) {
        messages << r;
        if (!messageAnswers.isEmpty())
            return messageAnswers.dequeue();
        // Checked after the queue, so an OK-only box also uses up a queued answer meant for a
        // later question.
        if (r.buttons == platform::Buttons::Ok)
            return platform::Answer::Ok;
        unexpected << QStringLiteral("message: ") + r.text;
        return platform::Answer::Cancel;
    };
    h.fileDialog = [this](const platform::FileRequest& r) -> std::optional<QString> {
        fileRequests << r;
        if (!fileAnswers.isEmpty())
            return fileAnswers.dequeue();
        unexpected << QStringLiteral("file dialog: ") + r.filter;
        return std::nullopt;
    };
    h.fontDialog = [this](const platform::FontChoice&) -> std::optional<platform::FontChoice> {
        if (!fontAnswers.isEmpty())
            return fontAnswers.dequeue();
        unexpected << QStringLiteral("font dialog");
        return std::nullopt;
    };
    h.openUrl = [this](const QUrl& url) {
        openedUrls << url;
        return openUrlResult;
    };
}

ScriptedUi::~ScriptedUi()
{
    platform::uiHooks() = saved_;
}

QStringList ScriptedUi::messageTexts() const
{
    QStringList t;
    for (const auto& m : messages)
        t << m.text;
    return t;
}

QWidget* topLevel(const QString& objectName)
{
    // Hidden windows are skipped, so a closed dialog awaiting deletion is not returned.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible())
            return w;
    return nullptr;
}

void typeText(QWidget* lineEdit, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(lineEdit);
    if (!edit)
        return;
    // Unlike setText, deleting and typing emit textEdited: "ab" over "x" gives "", "a", "ab".
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

}  // namespace kc::test
