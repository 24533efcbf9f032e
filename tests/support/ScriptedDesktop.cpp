/*
 * Plays the user's part in dialogs: a call that needs an answer takes the first entry off a public
 * list, and texts, proposals and addresses are appended to others for the test to read. Open, save
 * and folder dialogs draw on the same `paths`, so its entries must stand in the order in which
 * these dialogs come up.
 */
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace test {
namespace {

template <typename Answer>
std::optional<Answer> next(QList<Answer>& answers)
{
    return answers.isEmpty() ? std::nullopt : std::optional(answers.takeFirst());
}

} // namespace

std::optional<QString> ScriptedDesktop::chooseFileToOpen(QWidget*, const QString&)
{
    return next(paths);
}

std::optional<QString> ScriptedDesktop::chooseFileToSave(QWidget*, const QString&, const QString& proposal)
{
    proposals << proposal;
    return next(paths);
}

std::optional<QString> ScriptedDesktop::chooseFolder(QWidget*)
{
    return next(paths);
}

std::optional<QColor> ScriptedDesktop::chooseColor(QWidget*, const QColor&, const QString&)
{
    return next(colors);
}

void ScriptedDesktop::showMessage(QWidget*, const QString& text)
{
    messages << text;
}

int ScriptedDesktop::ask(QWidget*, const QString& text, const QStringList& offered)
{
    questions << text;
    // Without a scripted answer the last caption counts, so `offered` must not be empty. A caption
    // that was not offered fails the test and gives -1.
    const QString answer = next(buttons).value_or(offered.last());
    EXPECT_TRUE(offered.contains(answer)) << "no button " << answer.toStdString();
    return offered.indexOf(answer);
}

void ScriptedDesktop::beep()
{
    ++beeps;
}

bool ScriptedDesktop::openUrl(const QUrl& url)
{
    urls << url;
    return true;
}

} // namespace test
